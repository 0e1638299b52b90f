/*
 * Builds the archive panel from a header, an empty-state widget and a list, and shows either the
 * list or the empty state by the number of notes. reload() carries the notes from the store into
 * the list and then sets the count and both visibilities from it; it runs on each show and after
 * an erase. The list's signals lead to reopen() and erase(), which act on the store. Closing goes
 * through the archive model, as nothing here hides the panel itself.
 */
#include "views/archive/archiveview.h"

#include "store/archivemodel.h"
#include "store/notefile.h"
#include "store/tabsstore.h"
#include "views/archive/archivelistview.h"
#include "views/paint/labelcolors.h"
#include "views/paint/symbolbutton.h"
#include "views/paint/uifont.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int headerInset = 14;
constexpr int headerSpacing = 7;
constexpr int emptyInset = 30;
constexpr int emptySpacing = 6;
constexpr qreal hairlineHeight = 0.5;
constexpr double hairlineOpacity = 0.07;

QLabel *makeLabel(const QString &text, QFont font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    // QLabel guesses the format by default; plain text keeps a label from being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ArchiveView::ArchiveView(NoteModels models, QWidget *parent)
    : QWidget(parent)
    , m_models(models)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(makeHeader());
    // The empty state and the list have the same stretch, and reload() shows one at a time, so
    // whichever is visible fills the space under the header.
    layout->addWidget(makeEmptyState(), 1);
    m_list = new ArchiveListView(this);
    layout->addWidget(m_list, 1);
    connect(m_list, &ArchiveListView::reopenRequested, this, &ArchiveView::reopen);
    connect(m_list, &ArchiveListView::deleteConfirmed, this, &ArchiveView::erase);
    // Needs all four labels, so it comes after makeHeader() and makeEmptyState().
    applyColours();
}

QWidget *ArchiveView::makeHeader()
{
    auto *header = new QWidget(this);
    header->setFixedHeight(headerHeight);
    m_title = makeLabel(tr("Recently closed"), uiFont(this, 12, QFont::DemiBold), header);
    m_count = makeLabel(QString(), uiFont(this, 11, QFont::Normal), header);
    m_close = new SymbolButton(Symbols::Symbol::XMark, tr("Close the archive"), header);
    connect(m_close, &SymbolButton::clicked, this, [this] { m_models.archive.setOpen(false); });
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(headerInset, 0, headerInset, 0);
    row->setSpacing(headerSpacing);
    row->addWidget(m_title);
    row->addWidget(m_count);
    row->addStretch(1);
    // The stretch can shrink to nothing; this fixed gap still parts the count from the close
    // button in a narrow panel.
    row->addSpacing(8);
    row->addWidget(m_close);
    return header;
}

QWidget *ArchiveView::makeEmptyState()
{
    m_empty = new QWidget(this);
    m_emptyTitle = makeLabel(tr("Nothing closed yet."), uiFont(this, 14, QFont::Medium), m_empty);
    m_emptyDetail = makeLabel(tr("Notes you close land here — the empty ones are not kept."),
        uiFont(this, 12, QFont::Normal), m_empty);
    m_emptyDetail->setWordWrap(true);
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    m_emptyDetail->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(m_empty);
    column->setContentsMargins(emptyInset, 0, emptyInset, 0);
    column->setSpacing(emptySpacing);
    // Equal stretches above and below the two labels centre them vertically.
    column->addStretch(1);
    column->addWidget(m_emptyTitle);
    column->addWidget(m_emptyDetail);
    column->addStretch(1);
    return m_empty;
}

void ArchiveView::setClock(std::function<QDateTime()> now) { m_list->setClock(std::move(now)); }

void ArchiveView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The notes are replaced before scrolling, so the top is that of the new list.
    reload();
    m_list->scrollToTop();
    // The keyboard moves from the editor, which the panel replaces, to the list.
    m_list->setFocus(Qt::OtherFocusReason);
}

void ArchiveView::reload()
{
    m_list->setNotes(m_models.store.archivedNotes());
    const qsizetype count = m_list->notes().size();
    m_count->setText(QString::number(count));
    m_count->setVisible(count > 0);
    m_empty->setVisible(count == 0);
    m_list->setVisible(count > 0);
}

void ArchiveView::reopen(const ArchivedNote &note)
{
    // No tab can show it (another encoding, a file too large, or a text near the limit whose
    // line ends a tab's file might double); the desktop's editor may.
    if (note.unreadable != ArchivedNote::Unreadable::No
        || !NoteFile::editFits({}, 0, 0, note.text)) {
        // The panel stays open on this path, since no tab has taken its place.
        QDesktopServices::openUrl(QUrl::fromLocalFile(note.path));
        return;
    }
    if (m_models.store.isReadOnly()) {
        // No tab can be added to a folder that takes no writes; the notice bar says why.
        return;
    }
    // setActiveText() writes to the active tab, so the new tab has to come first, or the text
    // would land in the tab the user had before. The panel closes last, when the tab already holds
    // the note.
    m_models.store.newTab();
    m_models.store.setActiveText(note.text);
    m_models.archive.setOpen(false);
}

void ArchiveView::erase(const ArchivedNote &note)
{
    m_models.store.deleteFromArchive(note);
    reload();
}

void ArchiveView::applyColours()
{
    LabelColors::setTextColour(m_title, LabelColors::secondary(palette()));
    LabelColors::setTextColour(m_count, LabelColors::tertiary(palette()));
    LabelColors::setTextColour(m_emptyTitle, LabelColors::secondary(palette()));
    LabelColors::setTextColour(m_emptyDetail, LabelColors::tertiary(palette()));
}

void ArchiveView::changeEvent(QEvent *event)
{
    // The label colours are worked out from the palette when they are set, so a switch between
    // light and dark needs them set again.
    if (event->type() == QEvent::PaletteChange) {
        applyColours();
    }
    QWidget::changeEvent(event);
}

void ArchiveView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The line is the lowest half pixel of the header, from y 39.5 to 40 across the full width.
    painter.fillRect(QRectF(0, headerHeight - hairlineHeight, width(), hairlineHeight),
        LabelColors::text(palette(), hairlineOpacity));
}
