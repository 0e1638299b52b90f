/*
 * Builds a row of pill buttons, indexed by BarButton, and places them where bottomBarLayout()
 * says. Word widths feed that calculation, so measureWords() has to run before relayout(): the
 * constructor and a font change run both, a resize only the second. Hover is one optional key for
 * the whole bar, pushed to the pills from setHoveredButton(), so that at most one key is lit at a
 * time. Presses that miss the pills reach the bar itself, where the grips can start a window drag.
 */
#include "views/bottombar/bottombarview.h"

#include "store/archivemodel.h"
#include "store/tabsstore.h"
#include "views/bottombar/verbpill.h"
#include "views/paint/colors.h"
#include "views/paint/keyhint.h"
#include "views/paint/labelcolors.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Used as the opacity of the text colour, so the shade follows the palette.
constexpr double barShade = 0.055;
constexpr int copyIconSide = BottomBarMetrics::copyIconSide;
constexpr int archiveIconSide = 16;
constexpr int sizeSymbolSide = 11;

} // namespace

BottomBarView::BottomBarView(NoteModels models, Presentation presentation, QWidget *parent)
    : QWidget(parent)
    , m_models(models)
    , m_presentation(presentation)
{
    setFixedHeight(BottomBarMetrics::height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    VerbPill *copy = addPill(BarButton::Copy, tr("Copy"), tr("Copy (selection or whole note)"));
    copy->setSymbol(QStringLiteral(":/icons/copy.svg"), copyIconSide);
    copy->setText(tr("Copy"));
    connect(copy, &QAbstractButton::clicked, this, &BottomBarView::copyRequested);

    const QString smallerText = tr("Smaller text (this tab)");
    const QString largerText = tr("Larger text (this tab)");
    for (const auto &[which, key, symbol, step, keys] :
        { std::tuple(BarButton::SmallerText, smallerText, QStringLiteral("minus"), -1.0,
              QKeySequence(QKeySequence::ZoomOut)),
            std::tuple(BarButton::LargerText, largerText, QStringLiteral("plus"), 1.0,
                QKeySequence(QKeySequence::ZoomIn)) }) {
        VerbPill *pill = addPill(which, key, key);
        showKeysInToolTip(pill, keys);
        pill->setSymbol(QStringLiteral(":/icons/%1.svg").arg(symbol), sizeSymbolSide);
        // Holding the button down repeats clicked, so the text size keeps stepping until release.
        pill->setAutoRepeat(true);
        // The init capture copies the step into the lambda, which outlives the loop's tuple.
        connect(pill, &QAbstractButton::clicked, this,
            [this, step = step] { m_models.store.adjustActiveTextSize(step); });
    }

    VerbPill *paper = addPill(BarButton::Paper, tr("Paper color"), tr("Paper color (this tab)"));
    showKeysInToolTip(paper, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(paper, &QAbstractButton::clicked, this, &BottomBarView::paperButtonClicked);

    VerbPill *archive
        = addPill(BarButton::Archive, tr("Recently closed"), tr("Recently closed notes"));
    archive->setSymbol(QStringLiteral(":/icons/archive.svg"), archiveIconSide);
    // isOpenChanged reports only later changes, so the state at construction is set by hand. After
    // that the pill follows the model, whether the archive was toggled here or elsewhere.
    archive->setOn(m_models.archive.isOpen());
    showKeysInToolTip(archive, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    connect(archive, &QAbstractButton::clicked, this,
        [this] { m_models.archive.setOpen(!m_models.archive.isOpen()); });
    connect(&m_models.archive, &ArchiveModel::isOpenChanged, archive, &VerbPill::setOn);

    // The pills' labels are samples of letter case, the same in every language (untranslated).
    addTransform(
        BarButton::UpperCase, Transform::UpperCase, QStringLiteral("AB"), tr("UPPER CASE"));
    addTransform(BarButton::SentenceCase, Transform::SentenceCase, QStringLiteral("Ab"),
        tr("Sentence case"));
    addTransform(
        BarButton::LowerCase, Transform::LowerCase, QStringLiteral("ab"), tr("lower case"));
    addTransform(BarButton::RemoveLineBreaks, Transform::RemoveLineBreaks, tr("Remove breaks"),
        tr("Remove line breaks"));

    // The swatch depends on which tab is active and on that tab's paper, so either change
    // refreshes it.
    connect(&m_models.store, &TabsStore::activeTabIDChanged, this, &BottomBarView::showPaperSwatch);
    connect(
        &m_models.store, &TabsStore::paperIndicesChanged, this, &BottomBarView::showPaperSwatch);
    showPaperSwatch();
    // Both calls go through the pills by index, so all of them must exist by now.
    measureWords();
    relayout();
}

// The hover key identifies the pill within the bar, so it must differ from the other pills' keys,
// or two would light up together. The bar owns the pill as its parent; m_pills only points to it.
VerbPill *BottomBarView::addPill(BarButton which, const QString &hoverKey, const QString &toolTip)
{
    auto *pill = new VerbPill(hoverKey, toolTip, this);
    m_pills[static_cast<std::size_t>(which)] = pill;
    connect(
        pill, &VerbPill::hoverEntered, this, [this, pill] { setHoveredButton(pill->hoverKey()); });
    connect(pill, &VerbPill::hoverLeft, this, [this, pill] {
        // The pointer may already be on the next pill, whose key must stay.
        if (m_hoveredButton == pill->hoverKey()) {
            setHoveredButton(std::nullopt);
        }
    });
    return pill;
}

void BottomBarView::addTransform(
    BarButton which, Transform transform, const QString &word, const QString &hoverKey)
{
    VerbPill *pill = addPill(which, hoverKey, hoverKey);
    pill->setText(word);
    connect(pill, &QAbstractButton::clicked, this,
        [this, transform] { Q_EMIT transformRequested(transform); });
}

VerbPill *BottomBarView::button(BarButton which) const
{
    return m_pills[static_cast<std::size_t>(which)];
}

QRect BottomBarView::paperButtonFrame() const { return m_layout.button(BarButton::Paper); }

void BottomBarView::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

QSize BottomBarView::sizeHint() const
{
    // The hint asks for the full row even while the compact one is shown, so a layout with room to
    // spare can bring the full row back.
    return { bottomBarIdealWidth(false, m_words), BottomBarMetrics::height };
}

// A minimum width of 0 lets the window go below the full row's width, which is what makes the
// compact row reachable.
QSize BottomBarView::minimumSizeHint() const { return { 0, BottomBarMetrics::height }; }

void BottomBarView::setHoveredButton(std::optional<QString> key)
{
    m_hoveredButton = std::move(key);
    for (VerbPill *pill : m_pills) {
        // An empty optional equals no key, so nullopt turns the hover off on every pill.
        pill->setHovered(m_hoveredButton == pill->hoverKey());
    }
}

// A pill that moved from under a pointer at rest would hear of it only at the pointer's next move.
void BottomBarView::hoverPillUnderPointer()
{
    std::optional<QString> key;
    // The cursor's position alone would also match when something else covers the bar there.
    if (underMouse()) {
        const QPoint pointer = mapFromGlobal(QCursor::pos());
        for (const VerbPill *pill : m_pills) {
            if (pill->geometry().contains(pointer)) {
                key = pill->hoverKey();
            }
        }
    }
    setHoveredButton(std::move(key));
}

void BottomBarView::measureWords()
{
    const QFontMetricsF metrics(VerbPill::labelFont(*this));
    const auto width = [&](BarButton which) {
        // Rounded up, so a word of 23.2 px gets 24 and is not cut short.
        return int(std::ceil(metrics.horizontalAdvance(button(which)->text())));
    };
    m_words.copy = width(BarButton::Copy);
    // The order must match the transforms array in bottomBarLayout(), which pairs widths and pills
    // by index.
    m_words.transforms = { width(BarButton::UpperCase), width(BarButton::SentenceCase),
        width(BarButton::LowerCase), width(BarButton::RemoveLineBreaks) };
    // Tells the parent layout that sizeHint() has changed; the pills themselves move only in
    // relayout().
    updateGeometry();
}

void BottomBarView::relayout()
{
    // Read before m_layout is replaced, to tell afterwards whether the frame changed.
    const QRect paperBefore = paperButtonFrame();
    // With word widths of 30 for copy and 18, 17, 15 and 85 for the transforms, the full row needs
    // 492 px. A bar of 491 therefore gets the compact row, which needs 402, and the grips share
    // the 89 left over.
    m_layout = bottomBarLayout(width(), m_words);
    for (int i = 0; i < barButtonCount; ++i) {
        m_pills[std::size_t(i)]->setGeometry(m_layout.buttons[std::size_t(i)]);
    }
    button(BarButton::Copy)->setShowsText(!m_layout.compact);
    // Reads the pills' geometry, so it has to follow the loop that sets it.
    hoverPillUnderPointer();
    if (paperButtonFrame() != paperBefore) {
        Q_EMIT paperButtonFrameChanged();
    }
}

void BottomBarView::showPaperSwatch()
{
    button(BarButton::Paper)->setSwatch(paperSwatchDisplayColor(m_models.store.activePaperIndex()));
}

bool BottomBarView::isOnGrip(const QPoint &pos) const
{
    // Grips are as tall as the bar, unlike the pills, and one squeezed to zero width contains no
    // point.
    return m_presentation == Presentation::Detached
        && std::any_of(m_layout.grips.begin(), m_layout.grips.end(),
            [&](const QRect &grip) { return grip.contains(pos); });
}

void BottomBarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the bottom corners round: the shape starts above the bar and is clipped to it.
    QPainterPath shape;
    // With a radius of 10 the shape runs from y -10 to 40, so its upper arcs end at 0 and are
    // clipped away.
    shape.addRoundedRect(QRectF(0, -m_cornerRadius, width(), height() + m_cornerRadius),
        m_cornerRadius, m_cornerRadius);
    painter.setClipRect(rect());
    painter.fillPath(shape, LabelColors::text(palette(), barShade));
}

void BottomBarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void BottomBarView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The frame is the same in the bar's own coordinates, but whoever mapped it to the parent's
    // has to map it again.
    Q_EMIT paperButtonFrameChanged();
}

void BottomBarView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        const QFont font = VerbPill::labelFont(*this);
        for (VerbPill *pill : m_pills) {
            pill->setFont(font);
        }
        // A new font need not change the bar's width, so no resize can be counted on to lay the
        // row out again.
        measureWords();
        relayout();
    }
}

void BottomBarView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isOnGrip(event->position().toPoint())) {
        // The hit test uses the bar's coordinates, the drag global ones, which stay valid when the
        // window moves.
        m_drag.press(event->globalPosition().toPoint());
    }
}

void BottomBarView::mouseMoveEvent(QMouseEvent *event)
{
    if (const auto pressedAt = m_drag.move(event->globalPosition().toPoint())) {
        Q_EMIT windowDragStarted(*pressedAt);
    }
}

// The release of any button ends the drag, not only the left one's.
void BottomBarView::mouseReleaseEvent(QMouseEvent *) { m_drag.release(); }
