/*
 * Stacks the rows of the note window, paints the paper behind them and connects the rows with the
 * models. The find bar, the archive view and the paper picker are built at first need, so their
 * pointers stay null until then. Signals of the models show and hide these rows and start the
 * paper's fade. The colour last painted is kept as the start of the next fade, so crossFadePaper
 * and paintEvent depend on each other's state.
 */
#include "views/contentview.h"

#include "store/archivemodel.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/archive/archivelistview.h"
#include "views/archive/archiveview.h"
#include "views/bottombar/bottombarview.h"
#include "views/bottombar/verbpill.h"
#include "views/editor/noteeditor.h"
#include "views/editor/savefailurebar.h"
#include "views/find/findbarview.h"
#include "views/find/findhighlights.h"
#include "views/paint/colors.h"
#include "views/paint/motion.h"
#include "views/paint/roundedwindow.h"
#include "views/paperpicker/paperpickerview.h"
#include "views/tabstrip/tabstripview.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int paperFadeMs = 200;
// Under the tab strip and the save-failure bar.
constexpr int findBarRow = 2;

// Mixes each channel in a straight line, alpha included, since glass tints are translucent: alpha
// 0.2 to 0.6 at progress 0.5 gives 0.4.
QColor blended(const QColor &from, const QColor &to, qreal progress)
{
    const auto mix = [progress](float a, float b) { return a + (b - a) * float(progress); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
        mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

} // namespace

ContentView::ContentView(
    NoteModels models, NoteDocuments &documents, Presentation presentation, QWidget *parent)
    : QWidget(parent)
    , m_models(models)
    , m_presentation(presentation)
    , m_tabStrip(new TabStripView(models, presentation, this))
    , m_editor(new NoteEditor(models.store, documents, this))
    , m_bottomBar(new BottomBarView(models, presentation, this))
    , m_paperFade(new QVariantAnimation(this))
{
    setMinimumSize(minimumPanelSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_tabStrip);
    layout->addWidget(new SaveFailureBar(models.store, models.archive, this));
    // The stretch gives the editor the height the other rows leave over.
    layout->addWidget(m_editor, 1);
    layout->addWidget(m_bottomBar);
    // The same radius as the paper's shape in paintEvent, so bar and paper agree on the window's
    // corners.
    m_bottomBar->setCornerRadius(presentation == Presentation::Detached ? detachedCornerRadius : 0);

    // The find bar's row while a search is open; the archive in place of the editor while open.
    showFindBar(models.search.isActive());
    // The present state is applied directly and the signal brings only later changes, since a
    // search or the archive may already be open when this view is made.
    connect(&models.search, &SearchModel::activeChanged, this, &ContentView::showFindBar);
    showArchive(models.archive.isOpen());
    connect(&models.archive, &ArchiveModel::isOpenChanged, this, [this](bool open) {
        // Comes before setFocus because a hidden editor would not get the focus at once.
        showArchive(open);
        if (!open) {
            m_editor->setFocus(Qt::OtherFocusReason);
        }
    });
    // Works the marked tabs out anew from the search model, so the same function can serve all
    // three signals.
    const auto mark
        = [this] { m_tabStrip->setMatchingTabIDs(FindHighlights::markedTabs(m_models.search)); };
    connect(&models.search, &SearchModel::activeChanged, this, mark);
    connect(&models.search, &SearchModel::queryChanged, this, mark);
    connect(&models.search, &SearchModel::matchesChanged, this, mark);

    m_paperFade->setEasingCurve(Motion::easeInOut());
    // The animation carries only the progress; each step asks for a repaint, and paintEvent mixes
    // the colours.
    m_paperFade->setStartValue(0.0);
    m_paperFade->setEndValue(1.0);
    connect(m_paperFade, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));

    TabsStore &store = models.store;
    connect(m_tabStrip, &TabStripView::closeRequested, this, &ContentView::closeRequested);
    connect(m_tabStrip, &TabStripView::windowDragStarted, this, &ContentView::windowDragStarted);
    connect(m_bottomBar, &BottomBarView::windowDragStarted, this, &ContentView::windowDragStarted);
    connect(m_bottomBar, &BottomBarView::paperButtonClicked, this,
        [this] { paperPicker()->toggleAt(paperButtonFrame()); });
    connect(m_bottomBar, &BottomBarView::paperButtonFrameChanged, this, [this] {
        // A moved button matters only to a card that exists; calling paperPicker() here would
        // build one for nothing.
        if (m_paperPicker) {
            m_paperPicker->setPaperButtonFrame(paperButtonFrame());
        }
    });
    connect(m_bottomBar, &BottomBarView::copyRequested, m_editor, &NoteEditor::copyVerbTarget);
    connect(m_bottomBar, &BottomBarView::transformRequested, m_editor, &NoteEditor::transform);
    // The application reports focus moves between all widgets; updateBrowsing ignores the
    // arguments and asks the editor itself.
    connect(qApp, &QApplication::focusChanged, this, &ContentView::updateBrowsing);
    connect(&models.search, &SearchModel::activeChanged, this, &ContentView::updateBrowsing);
    connect(&store, &TabsStore::activeTabIDChanged, this, &ContentView::crossFadePaper);
    connect(&store, &TabsStore::paperIndicesChanged, this, &ContentView::crossFadePaper);
    // A new tab asks for the editor: the archive makes way, or typing would go nowhere.
    connect(&store, &TabsStore::editorFocusRequested, this, [this] {
        m_models.archive.setOpen(false);
        m_editor->setFocus(Qt::OtherFocusReason);
    });
}

void ContentView::showFindBar(bool shown)
{
    // Made for the first search: its field costs start-up more than the rest of the window.
    if (!m_findBar) {
        // Hiding a bar that was never made needs no work, and must not build it.
        if (!shown) {
            return;
        }
        m_findBar = new FindBarView(m_models, this);
        // Hidden explicitly, or the layout would show the new child by itself; setShown below
        // decides how it appears.
        m_findBar->hide();
        // The cast holds because the constructor installs a QVBoxLayout. The strip is row 0 and
        // the save-failure bar row 1, so the find bar lands right above the editor.
        static_cast<QVBoxLayout *>(layout())->insertWidget(findBarRow, m_findBar);
        keepPaperPickerOnTop();
        connect(m_findBar, &FindBarView::closeRequested, this, &ContentView::searchCloseRequested);
    }
    m_findBar->setShown(shown);
}

void ContentView::showArchive(bool shown)
{
    // Made when first opened, as the find bar is.
    if (!m_archiveView) {
        if (!shown) {
            return;
        }
        m_archiveView = new ArchiveView(m_models, this);
        m_archiveView->hide();
        auto *rows = static_cast<QVBoxLayout *>(layout());
        // The editor's index is looked up because it is 2 without a find bar and 3 with one. The
        // archive gets the editor's stretch, and as only one of them is visible at a time, it
        // fills the same space.
        rows->insertWidget(rows->indexOf(m_editor) + 1, m_archiveView, 1);
        keepPaperPickerOnTop();
    }
    // In a window on screen, hiding the editor runs its hideEvent, which saves caret and scroll
    // position and lets go of the document; showing it loads the active tab again.
    m_editor->setVisible(!shown);
    m_archiveView->setVisible(shown);
}

// Lists the parts present at this moment, finds the one holding the focus and steps on from there,
// wrapping at both ends. The list is built at each call because the find field and the archive
// come and go.
void ContentView::focusNextPart(int step)
{
    QList<QWidget *> parts { m_tabStrip };
    if (m_findBar && m_models.search.isActive()) {
        parts.append(m_findBar->field());
    }
    parts.append(m_archiveView && m_models.archive.isOpen() ? m_archiveView->list()
                                                            : static_cast<QWidget *>(m_editor));
    parts.append(m_bottomBar->button(BarButton::Copy));
    const QWidget *focus = QApplication::focusWidget();
    qsizetype current = -1;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The last entry is the Copy button, but focus on any child of the bottom bar counts as
        // being there.
        const QWidget *part = i + 1 < parts.size() ? parts[i] : m_bottomBar;
        if (focus && (focus == part || part->isAncestorOf(focus))) {
            current = i;
        }
    }
    // With the focus nowhere (a click on a chip), the strip is where it stands.
    if (current < 0) {
        current = 0;
    }
    const qsizetype count = parts.size();
    // Adding count keeps a negative remainder in range: with three parts, -1 from part 0 gives -1
    // % 3 = -1, then 2, the bottom bar. Going +1 from part 2 gives 0, the strip.
    parts[((current + step) % count + count) % count]->setFocus(
        step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void ContentView::togglePaperPickerFromKeyboard()
{
    // From the paper button, the card takes the focus as when the button is pressed by key.
    m_bottomBar->button(BarButton::Paper)->setFocus(Qt::OtherFocusReason);
    paperPicker()->toggleAt(paperButtonFrame());
}

bool ContentView::showsPaperPicker() const { return m_paperPicker && m_paperPicker->isShown(); }

PaperPickerView *ContentView::paperPicker()
{
    // Made for the first click on the paper button; made after the rows, it floats above them.
    if (!m_paperPicker) {
        m_paperPicker = new PaperPickerView(m_models, this);
    }
    return m_paperPicker;
}

void ContentView::keepPaperPickerOnTop()
{
    if (m_paperPicker) {
        m_paperPicker->raise();
    }
}

// Deleting the focused editor moves the focus: the rows must not hear of it half torn down.
ContentView::~ContentView() { disconnect(qApp, nullptr, this, nullptr); }

void ContentView::setGlassLook(bool glass)
{
    if (m_glassLook != glass) {
        m_glassLook = glass;
        // The fade's start colour belongs to the old look, so a running fade ends and the new fill
        // appears at once.
        m_paperFade->stop();
        update();
    }
}

QRect ContentView::paperButtonFrame() const
{
    const QRect frame = m_bottomBar->paperButtonFrame();
    // The bar gives the frame in its own coordinates, while the card is a child of this view and
    // is placed in this view's.
    return { m_bottomBar->mapTo(this, frame.topLeft()), frame.size() };
}

void ContentView::updateBrowsing()
{
    m_tabStrip->setBrowsing(!m_editor->hasFocus() && !m_models.search.isActive());
}

void ContentView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Asked for at every show, not just the first, whichever part had the focus before.
    m_editor->setFocus(Qt::OtherFocusReason);
}

// The fill the store and the look call for now. During a fade this is the target, while
// m_shownPaper is what is on screen.
QColor ContentView::paperFill() const
{
    const auto paper = m_models.store.activePaperIndex();
    return m_glassLook ? glassTintColor(paper) : paperColor(paper);
}

void ContentView::crossFadePaper()
{
    // The fade starts from what is on screen now, also halfway through another fade.
    m_fadingFrom = m_shownPaper;
    // Needed even when no new fade follows, since paintEvent mixes colours for as long as the
    // animation runs.
    m_paperFade->stop();
    m_paperFade->setDuration(Motion::duration(paperFadeMs));
    // No fade while the window is hidden, before the first paint has made m_shownPaper valid, when
    // the duration comes out as 0, or when the colour stays the same. The update below then shows
    // the new fill in one step.
    if (isVisible() && m_fadingFrom.isValid() && m_paperFade->duration() > 0
        && m_fadingFrom != paperFill()) {
        m_paperFade->start();
    }
    update();
}

void ContentView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = m_presentation == Presentation::Detached ? detachedCornerRadius : 0;
    const QPainterPath shape = roundedWindowPath(size(), radius);
    // The glass tint lies over the translucent base each presentation's window paints.
    const bool fading = m_paperFade->state() == QAbstractAnimation::Running;
    // The target is read again at each step; only the start colour stays fixed during a fade.
    m_shownPaper = fading ? blended(m_fadingFrom, paperFill(), m_paperFade->currentValue().toReal())
                          : paperFill();
    painter.fillPath(shape, m_shownPaper);
}
