/*
 * Shows the search model as a bar with a field, a counter and buttons to step and close. Typing
 * writes the query into the model, and the model's signals bring query, count and button states
 * back, so a change made elsewhere shows here too. Opening and closing animate the bar's maximum
 * height while a row of constant height slides behind its edge. The bar never closes itself on a
 * click or Escape: it emits closeRequested and waits for setShown.
 */
#include "views/find/findbarview.h"

#include "text/searchmodel.h"
#include "views/find/findcounter.h"
#include "views/paint/keyhint.h"
#include "views/paint/labelcolors.h"
#include "views/paint/accessiblerole.h"
#include "views/paint/motion.h"
#include "views/paint/symbolbutton.h"
#include "views/paint/uifont.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVariantAnimation>
#include <QtMath>

namespace {

constexpr int endSpace = 8;
constexpr int itemSpacing = 7;
constexpr qreal glassSide = 13;
// The glass sits one point in from the bar's left end space.
constexpr qreal glassInset = 1;
constexpr double backgroundOpacity = 0.055;
constexpr double hairlineOpacity = 0.07;
constexpr qreal hairlineHeight = 0.5;
constexpr int revealMs = 140;

} // namespace

FindBarView::FindBarView(NoteModels models, QWidget *parent)
    : QWidget(parent)
    , m_models(models)
    , m_row(new QWidget(this))
    , m_reveal(new QVariantAnimation(this))
    , m_glassSpace(new QSpacerItem(
          qCeil(glassSide + glassInset), barHeight, QSizePolicy::Fixed, QSizePolicy::Fixed))
    , m_field(new QLineEdit(m_row))
    , m_counter(new QLabel(m_row))
    , m_previous(new SymbolButton(Symbols::Symbol::ChevronUp, tr("Previous match"), m_row))
    , m_next(new SymbolButton(Symbols::Symbol::ChevronDown, tr("Next match"), m_row))
    , m_close(new SymbolButton(Symbols::Symbol::XMark, tr("Close search"), m_row))
{
    // With a fixed vertical policy and a constant height hint, the maximum height alone decides
    // how much of the bar a layout shows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMaximumHeight(barHeight);
    m_reveal->setEasingCurve(Motion::easeOut());
    connect(m_reveal, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &height) { setMaximumHeight(height.toInt()); });
    // Only a closing ends at 0, so a finished opening leaves the bar shown. Hiding waits for the
    // end, or the slide would not be seen.
    connect(m_reveal, &QVariantAnimation::finished, this, [this] {
        if (maximumHeight() == 0) {
            hide();
        }
    });
    showKeysInToolTip(m_previous, QKeySequence(QKeySequence::FindPrevious));
    showKeysInToolTip(m_next, QKeySequence(QKeySequence::FindNext));
    showKeysInToolTip(m_close, QKeySequence(Qt::Key_Escape));
    m_field->setFrame(false);
    m_field->setPlaceholderText(tr("Search all tabs"));
    m_field->setAccessibleName(tr("Search all tabs"));
    m_field->setFont(uiFont(this, 13.5, QFont::Normal));
    // The field is the item that gives up width, down to nothing, before the counter is cut.
    m_field->setMinimumWidth(0);
    m_field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_field->installEventFilter(this);
    m_counter->setFont(uiFont(this, 12, QFont::Normal));
    m_counter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_counter->setTextFormat(Qt::PlainText);
    // A screen reader reads the count out as it changes, without the focus leaving the field.
    setAccessibleRole(m_counter, QAccessible::StatusBar);

    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(endSpace, 0, endSpace, 0);
    row->setSpacing(itemSpacing);
    // Reserves 14 points, 13 for the glass and 1 for its inset, which paintEvent draws into. The
    // layout owns the spacer from here on.
    row->addItem(m_glassSpace);
    row->addWidget(m_field, 1);
    row->addWidget(m_counter);
    row->addWidget(m_previous);
    row->addWidget(m_next);
    row->addWidget(m_close);

    SearchModel &search = m_models.search;
    // textEdited fires for the user's edits only, so the setText in showQuery is not sent back to
    // the model as a new query.
    connect(m_field, &QLineEdit::textEdited, &search, &SearchModel::setQuery);
    connect(m_previous, &SymbolButton::clicked, &search, [&search] { search.advance(-1); });
    connect(m_next, &SymbolButton::clicked, &search, [&search] { search.advance(+1); });
    connect(m_close, &SymbolButton::clicked, this, &FindBarView::closeRequested);
    // The count is refreshed too, since the counter hides on an empty query even if the matches
    // did not change.
    connect(&search, &SearchModel::queryChanged, this, [this] {
        showQuery();
        showCount();
    });
    connect(&search, &SearchModel::matchesChanged, this, &FindBarView::showCount);
    connect(&search, &SearchModel::currentIndexChanged, this, &FindBarView::showCount);
    connect(&search, &SearchModel::focusRequested, this, [this] {
        m_field->setFocus(Qt::ShortcutFocusReason);
        // With the old query selected, typing replaces it at once.
        m_field->selectAll();
    });
    applyColours();
    showQuery();
    showCount();
}

void FindBarView::setShown(bool shown)
{
    // A running reveal would go on changing the maximum height under the values set below.
    m_reveal->stop();
    const int target = shown ? barHeight : 0;
    const int duration = Motion::duration(revealMs);
    // Brought to zero height before it is shown, so the bar does not flash at full height first. A
    // bar still closing is not hidden and keeps its present height.
    if (shown && isHidden()) {
        setMaximumHeight(0);
        show();
    }
    // With no animation time, or inside a parent that is not on screen, there is nothing to watch,
    // so the end state is set directly.
    if (duration == 0 || !isVisible()) {
        setMaximumHeight(target);
        setVisible(shown);
        return;
    }
    m_reveal->setDuration(duration);
    // From where it is, also when an opening is cut short by a closing.
    m_reveal->setStartValue(maximumHeight());
    // A closing called for when an opening has reached height 12 runs from 12 to 0, and a
    // reopening turns round in the same way.
    m_reveal->setEndValue(target);
    m_reveal->start();
}

// The bar has no layout of its own, the row being placed by hand, so the width has to be taken
// from the row.
QSize FindBarView::sizeHint() const { return { m_row->sizeHint().width(), barHeight }; }

void FindBarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The row keeps its full height and its bottom stays on the bar's bottom. At half height it
    // starts half a bar above the top edge, so it slides into view instead of being squeezed.
    m_row->setGeometry(0, height() - barHeight, width(), barHeight);
}

void FindBarView::showQuery()
{
    // While the user types, the field already holds the query; setting it again would throw the
    // caret to the end.
    if (m_field->text() != m_models.search.query()) {
        m_field->setText(m_models.search.query());
    }
}

void FindBarView::showCount()
{
    const SearchModel &search = m_models.search;
    m_counter->setVisible(!search.query().isEmpty());
    const QString counter = findCounterText(
        search.matches().size(), search.currentIndex(), search.matchingTabIDs().size());
    m_counter->setText(counter);
    m_counter->setAccessibleName(counter);
    // Stepping needs a match to go to, so both buttons are off without one, also while the counter
    // reads out an unsuccessful query.
    const bool anyHits = !search.matches().isEmpty();
    m_previous->setEnabled(anyHits);
    m_next->setEnabled(anyHits);
}

void FindBarView::applyColours()
{
    QPalette field = m_field->palette();
    // A clear base lets the tint painted by the bar show through the field.
    field.setColor(QPalette::Base, Qt::transparent);
    field.setColor(QPalette::Text, LabelColors::primary(palette()));
    field.setColor(QPalette::PlaceholderText, LabelColors::tertiary(palette()));
    m_field->setPalette(field);
    LabelColors::setTextColour(m_counter, LabelColors::secondary(palette()));
}

void FindBarView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        applyColours();
    }
    QWidget::changeEvent(event);
}

bool FindBarView::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the field because the field has the focus while the user types and gets
    // the keys before the bar.
    if (watched != m_field || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter steps forward and Shift+Enter back, as the two buttons do. Returning true keeps
        // the key from the field.
        m_models.search.advance(key->modifiers() & Qt::ShiftModifier ? -1 : +1);
        return true;
    case Qt::Key_Escape:
        Q_EMIT closeRequested();
        return true;
    default:
        // Other keys go on to the field, which edits its text as usual.
        return false;
    }
}

void FindBarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), LabelColors::text(palette(), backgroundOpacity));
    painter.fillRect(
        QRectF(0, 0, width(), hairlineHeight), LabelColors::text(palette(), hairlineOpacity));
    const QPixmap glass = Symbols::pixmap(Symbols::Symbol::MagnifyingGlass, glassSide,
        LabelColors::secondary(palette()), devicePixelRatioF());
    // The spacer's place is in the row's coordinates; adding the row's position turns it into the
    // bar's, so the glass slides along with the row during a reveal.
    const QRectF space = m_glassSpace->geometry().translated(m_row->pos());
    const QRectF target(space.left() + glassInset, space.center().y() - glassSide / 2.0 + 0.5,
        glassSide, glassSide);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source rectangle is the pixmap's whole pixel area, so it fills the 13-point target at
    // any screen scale.
    painter.drawPixmap(target, glass, QRectF(glass.rect()));
}
