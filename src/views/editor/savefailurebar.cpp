/*
 * Picks the one save notice that ranks highest and shows it as a tinted band with the buttons that
 * fit it. The choice depends only on a snapshot of the store's status, so a change signal from the
 * store just runs refresh again, which sets text, buttons, tooltip and visibility together. The
 * buttons act on the store, the archive or the desktop and leave the band alone; it follows
 * through the store's signals. The full wording last shown is kept, to tell a new notice from a
 * repeated one and to shorten it again at another width.
 */
#include "views/editor/savefailurebar.h"

#include "store/archivemodel.h"
#include "store/savefailures.h"
#include "store/tabsstore.h"
#include "views/paint/accessiblerole.h"
#include "views/paint/labelcolors.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QUrl>

namespace {

// The same inset as the note's text, so the words line up with it.
constexpr int sideInset = 20;
constexpr int fontPixels = 12;
// Amber, thin enough over any paper, light or dark, to keep the text readable.
const QColor warningTint(255, 176, 0, 56);

} // namespace

// The checks run in order of priority and the first that holds wins. With a save failure and 2
// files set aside, the failure is returned; once that is cleared, the same status gives the notice
// for the 2 files. A status with nothing set gives no notice.
std::optional<SaveStatusNotice> saveStatusNotice(const SaveStatus &status)
{
    using Actions = SaveStatusNotice::Actions;
    if (!status.readOnlyFolder.isEmpty()) {
        return SaveStatusNotice { QCoreApplication::translate("SaveFailureBar",
                                      "Read-only: notes can be read, not changed"),
            false, Actions::None,
            QCoreApplication::translate("SaveFailureBar",
                "The notes folder %1 cannot be written. Editing comes back once it can; nothing "
                "typed before is lost.")
                .arg(status.readOnlyFolder) };
    }
    // Like the read-only notice, this one cannot be dismissed: it describes a state that still
    // holds, and goes once the store stops reporting it.
    if (!status.saveFailure.isEmpty()) {
        return SaveStatusNotice { saveFailureMessage(status.saveFailure), false };
    }
    if (!status.rescuedFile.isEmpty()) {
        return SaveStatusNotice { QCoreApplication::translate(
                                      "SaveFailureBar", "Unsaved notes were kept in %1")
                                      .arg(status.rescuedFile),
            true, Actions::Rescue };
    }
    // A single file has a sentence without a number; from two on the count is filled in, and 0
    // passes both tests by.
    if (status.setAsideFiles == 1) {
        return SaveStatusNotice { QCoreApplication::translate("SaveFailureBar",
                                      "Unreadable note file moved to the archive"),
            true, Actions::ShowArchive };
    }
    if (status.setAsideFiles > 1) {
        return SaveStatusNotice { QCoreApplication::translate("SaveFailureBar",
                                      "%1 unreadable note files moved to the archive")
                                      .arg(status.setAsideFiles),
            true, Actions::ShowArchive };
    }
    // The one dismissable notice without an action of its own, which is how the dismiss handler
    // recognises it.
    if (status.bothVersionsKept) {
        return SaveStatusNotice { QCoreApplication::translate("SaveFailureBar",
                                      "Changed on another computer — both versions kept"),
            true };
    }
    return std::nullopt;
}

SaveFailureBar::SaveFailureBar(TabsStore &store, ArchiveModel &archive, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_archive(archive)
    , m_label(new QLabel(this))
    , m_open(new QToolButton(this))
    , m_restore(new QToolButton(this))
    , m_showArchive(new QToolButton(this))
    , m_dismiss(new QToolButton(this))
{
    setFixedHeight(barHeight);
    // An alert, named by what it says: a screen reader speaks it as it appears or changes.
    setAccessibleRole(this, QAccessible::AlertMessage);
    setAccessibleDescription(tr("Save status"));
    QFont font = m_label->font();
    font.setPixelSize(fontPixels);
    m_label->setFont(font);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selecting the path with the mouse must not take the keys from the note being written.
    m_label->setFocusPolicy(Qt::NoFocus);
    m_dismiss->setText(QStringLiteral("\u00d7"));
    m_dismiss->setToolTip(tr("Dismiss"));
    m_dismiss->setAccessibleName(tr("Dismiss"));
    m_open->setObjectName(QStringLiteral("open"));
    m_restore->setObjectName(QStringLiteral("restore"));
    m_dismiss->setObjectName(QStringLiteral("dismiss"));
    m_open->setText(tr("Open"));
    m_open->setToolTip(tr("Open the rescued notes in the text editor"));
    m_restore->setText(tr("Restore"));
    m_restore->setToolTip(tr("Put the rescued notes back as tabs"));
    m_showArchive->setObjectName(QStringLiteral("showArchive"));
    m_showArchive->setText(tr("Show"));
    m_showArchive->setToolTip(tr("Show the archive, where the files are listed"));
    for (QToolButton *button : { m_open, m_restore, m_showArchive, m_dismiss }) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setFont(font);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(sideInset, 0, sideInset / 2, 0);
    // Only the label stretches, so the buttons keep their width and the text gets what is left,
    // the width elideText cuts to.
    layout->addWidget(m_label, 1);
    layout->addWidget(m_open);
    layout->addWidget(m_restore);
    layout->addWidget(m_showArchive);
    layout->addWidget(m_dismiss);

    // The path is read at the click, not when connecting, so it is the store's current one.
    connect(m_open, &QToolButton::clicked, this,
        [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_store.rescuedFile())); });
    connect(m_restore, &QToolButton::clicked, this, [this] { m_store.restoreRescuedNotes(); });
    // Going to the archive counts as having seen the notice, so the same click dismisses it.
    connect(m_showArchive, &QToolButton::clicked, this, [this] {
        m_archive.setOpen(true);
        m_store.dismissSetAsideFiles();
    });
    connect(m_dismiss, &QToolButton::clicked, this, [this] {
        // Worked out afresh, so the click clears whatever ranks first now. That may uncover a
        // lower notice, such as a kept conflict behind a rescue copy.
        const std::optional<SaveStatusNotice> shown = notice();
        if (!shown) {
            return;
        }
        switch (shown->actions) {
        case SaveStatusNotice::Actions::Rescue:
            m_store.dismissRescuedFile();
            break;
        case SaveStatusNotice::Actions::ShowArchive:
            m_store.dismissSetAsideFiles();
            break;
        // Read-only and save-failure notices carry None as well, but refresh hides the dismiss
        // button for them, which leaves the kept conflict.
        case SaveStatusNotice::Actions::None:
            m_store.dismissBothVersionsKept();
            break;
        }
    });
    // Every one of these signals needs the full refresh, since a change in one value can cover or
    // uncover a notice that rests on another.
    connect(&store, &TabsStore::saveFailureChanged, this, &SaveFailureBar::refresh);
    connect(&store, &TabsStore::rescuedFileChanged, this, &SaveFailureBar::refresh);
    connect(&store, &TabsStore::bothVersionsKeptChanged, this, &SaveFailureBar::refresh);
    connect(&store, &TabsStore::setAsideFilesChanged, this, &SaveFailureBar::refresh);
    connect(&store, &TabsStore::readOnlyChanged, this, &SaveFailureBar::refresh);
    // No signal has come yet, so the starting state is read here; without this an empty band would
    // appear along with its parent.
    refresh();
}

std::optional<SaveStatusNotice> SaveFailureBar::notice() const
{
    // The values fill SaveStatus by position, so they must keep the order of its fields. The
    // folder is passed only while the store is read-only, because a non-empty folder alone selects
    // the first notice.
    return saveStatusNotice({ m_store.saveFailure(), m_store.rescuedFile(),
        m_store.bothVersionsKept(), m_store.setAsideFiles().size(),
        m_store.isReadOnly() ? m_store.rootDirectory() : QString() });
}

QString SaveFailureBar::text() const { return m_text; }

void SaveFailureBar::refresh()
{
    const std::optional<SaveStatusNotice> shown = notice();
    const QString text = shown ? shown->text : QString();
    // Compared before m_text is overwritten. A repeated signal with the same wording stays silent,
    // while a notice that went away and came back counts as news, since m_text was emptied in
    // between.
    const bool news = text != m_text;
    m_text = text;
    const auto actions = shown ? shown->actions : SaveStatusNotice::Actions::None;
    m_dismiss->setVisible(shown && shown->dismissable);
    m_open->setVisible(actions == SaveStatusNotice::Actions::Rescue);
    m_restore->setVisible(actions == SaveStatusNotice::Actions::Rescue);
    m_showArchive->setVisible(actions == SaveStatusNotice::Actions::ShowArchive);
    const QString details = shown && !shown->details.isEmpty() ? shown->details : m_text;
    setToolTip(details);
    setAccessibleName(m_text);
    elideText();
    setVisible(shown.has_value());
    // Comes last, so the accessible name and the visibility are already those of the new notice
    // when it is announced.
    if (news && shown) {
        announceAlert(this);
    }
}

void SaveFailureBar::elideText()
{
    QPalette palette = m_label->palette();
    // The colour comes from the bar's palette, reached through this because the local variable
    // hides the function's name.
    palette.setColor(QPalette::WindowText, LabelColors::primary(this->palette()));
    m_label->setPalette(palette);
    // A long path or reason keeps the bar one line high; the tooltip has it whole.
    m_label->setText(m_label->fontMetrics().elidedText(m_text, Qt::ElideMiddle, m_label->width()));
}

void SaveFailureBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The text is cut again from the full m_text, so a wider bar brings back words a narrow one
    // had dropped.
    elideText();
}

void SaveFailureBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A light or dark desktop switched under the bar.
    if (event->type() == QEvent::PaletteChange) {
        // Only the label's palette is set in there, not the bar's, so this does not trigger
        // itself.
        elideText();
    }
}

void SaveFailureBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), warningTint);
    // A faint line one pixel high along the bottom edge parts the band from what lies below it.
    painter.fillRect(QRect(0, height() - 1, width(), 1), LabelColors::text(palette(), 0.12));
}
