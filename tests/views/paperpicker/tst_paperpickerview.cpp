/*
 * Drives the paper picker through mouse and key events in a window that holds a press counter, the
 * bottom bar and the floating picker. A click on the bar's paper button emits a signal that
 * PickerHost turns into toggleAt with the button's window coordinates; swatch clicks then change
 * the tabs store, which the tests read back. Each test gets fresh models and a fresh window, and
 * animations are instant, so results can be checked right after an event.
 */
#include "support/notewindowfixture.h"
#include "views/bottombar/bottombarview.h"
#include "views/bottombar/verbpill.h"
#include "views/paint/motion.h"
#include "views/paperpicker/paperpickerlayout.h"
#include "views/paperpicker/paperpickerview.h"

#include <QVBoxLayout>
#include <QtTest>

namespace {

// Stands for what lies under the card: the editor, the tab strip.
class PressRecorder final : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    // Not calling the base class leaves the event accepted, so the press stops here and does not
    // go on to the parent.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// A note window as the composition builds it: content over the bar, the picker floating above.
struct PickerHost {
    explicit PickerHost(NoteModels models)
        : content(new PressRecorder(&window))
        , bar(new BottomBarView(models, Presentation::Detached, &window))
        , picker(new PaperPickerView(models, &window))
    {
        // The picker is created last, so it stacks above its siblings, and it stays out of the
        // layout so that it can float over them.
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(content, 1);
        layout->addWidget(bar);
        // The button's frame is read when the signal arrives, so the picker gets its current place
        // and not the one from construction.
        QObject::connect(bar, &BottomBarView::paperButtonClicked, picker,
            [this] { picker->toggleAt(paperButton()); });
        QObject::connect(bar, &BottomBarView::paperButtonFrameChanged, picker,
            [this] { picker->setPaperButtonFrame(paperButton()); });
        window.resize(500, 440);
    }

    // Gives the frame in window coordinates. The bar reports it in its own, and mapping the corner
    // is enough because the size stays the same.
    QRect paperButton() const
    {
        const QRect frame = bar->paperButtonFrame();
        return QRect(bar->mapTo(&window, frame.topLeft()), frame.size());
    }
    void clickPaperButton() { QTest::mouseClick(bar->button(BarButton::Paper), Qt::LeftButton); }
    // Clicks the swatch at a position of the display order.
    void clickSwatch(int position)
    {
        // cardFrame() is in window coordinates and swatchFrame() counts from the card's corner, so
        // their sum is a window point that must be mapped into the picker before clicking.
        const QPoint centre
            = picker->cardFrame().topLeft() + PaperPicker::swatchFrame(position).center().toPoint();
        QTest::mouseClick(picker, Qt::LeftButton, {}, picker->mapFrom(&window, centre));
    }

    // Must stay the first member: the constructor hands it to the widgets below as their parent,
    // and it deletes them when it is destroyed.
    QWidget window;
    PressRecorder *content;
    BottomBarView *bar;
    PaperPickerView *picker;
};

} // namespace

class TestPaperPickerView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensAboveThePaperButton();
    void swatchClickSetsThePaper_data();
    void swatchClickSetsThePaper();
    void ringFollowsTheActiveTab();
    void pressOutsideClosesAndStillLands();
    void pressOnThePaperButtonTogglesOnce();
    void pressOnTheCardKeepsItOpen();
    void followsTheButtonWhenTheWindowNarrows();
    void hidingTheWindowClosesIt();
    void keyboardOpensPicksAndCloses();
    void clickOpenLeavesTheFocusInTheEditor();

private:
    // Declared before m_host, whose widgets work on these models, so that the models outlive the
    // window.
    std::unique_ptr<NoteWindowFixture> m_models;
    std::unique_ptr<PickerHost> m_host;
};

// Without this, opacity and visibility could change over time and the checks right after a click
// could fail.
void TestPaperPickerView::initTestCase() { Motion::setInstant(true); }

void TestPaperPickerView::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_host = std::make_unique<PickerHost>(m_models->models());
    m_host->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host->window));
}

void TestPaperPickerView::cleanup()
{
    // The window goes first, while the models its widgets were built on still exist.
    m_host.reset();
    m_models.reset();
}

void TestPaperPickerView::opensAboveThePaperButton()
{
    PaperPickerView *picker = m_host->picker;
    QSignalSpy shows(picker, &PaperPickerView::showsPaperPickerChanged);
    QVERIFY(!picker->isVisible());
    m_host->clickPaperButton();
    QVERIFY(picker->isShown());
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->opacity(), 1.0);
    QCOMPARE(shows.count(), 1);
    QCOMPARE(shows.first().first().toBool(), true);

    const QRect button = m_host->paperButton();
    const QRect card = picker->cardFrame();
    QCOMPARE(card.size(), QSize(187, 109));
    // QRect::bottom() is the last row inside, hence the + 1 to get the true edge, 14 above the
    // button.
    QCOMPARE(card.bottom() + 1, button.top() - 14);
    // QRectF gives the exact centre, where QRect would round to whole pixels.
    QCOMPARE(card.left() + picker->beakX(), QRectF(button).center().x());
    QVERIFY(card.left() >= 8);
}

void TestPaperPickerView::swatchClickSetsThePaper_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<std::optional<qint64>>("paper");
    QTest::addColumn<qint64>("colour");
    // Marks rows where the tab's colour must stay as it was; the rows that do recolour expect
    // non-negative swatch numbers.
    const qint64 untouched = -1;
    QTest::newRow("White keeps the tab's colour") << 1 << std::optional<qint64>(11) << untouched;
    QTest::newRow("Beige recolours the tab with swatch 26")
        << 10 << std::optional<qint64>(8) << qint64(26);
    QTest::newRow("Petrol recolours the tab with swatch 20")
        << 17 << std::optional<qint64>(16) << qint64(20);
    QTest::newRow("Cream removes the tone") << 0 << std::optional<qint64>() << untouched;
}

void TestPaperPickerView::swatchClickSetsThePaper()
{
    QFETCH(int, position);
    QFETCH(std::optional<qint64>, paper);
    QFETCH(qint64, colour);
    TabsStore &store = m_models->store;
    // Starting from White gives the Cream row a tone to remove.
    store.setActivePaperIndex(11);
    // Read after setting the paper, so that only the click's effect is compared.
    const qint64 colourBefore = store.colorIndex(store.activeTabID());
    m_host->clickPaperButton();
    m_host->clickSwatch(position);
    QCOMPARE(store.activePaperIndex(), paper);
    QCOMPARE(store.colorIndex(store.activeTabID()), colour < 0 ? colourBefore : colour);
    QCOMPARE(m_host->picker->selectedPosition(), std::optional<int>(position));
    QVERIFY(m_host->picker->isShown());
}

void TestPaperPickerView::ringFollowsTheActiveTab()
{
    TabsStore &store = m_models->store;
    PaperPickerView *picker = m_host->picker;
    QCOMPARE(picker->selectedPosition(), std::optional<int>(0));
    // Paper index 0 is Sand, which stands at position 2.
    store.setActivePaperIndex(0);
    QCOMPARE(picker->selectedPosition(), std::optional<int>(2));
    // A new tab becomes active without a tone, so the ring returns to Cream.
    store.newTab();
    QCOMPARE(picker->selectedPosition(), std::optional<int>(0));
    // A hand-edited index outside the table rings nothing.
    store.setActivePaperIndex(40);
    QCOMPARE(picker->selectedPosition(), std::nullopt);
}

void TestPaperPickerView::pressOutsideClosesAndStillLands()
{
    m_host->clickPaperButton();
    // Created once the picker is open, so it counts the closing and not the opening.
    QSignalSpy shows(m_host->picker, &PaperPickerView::showsPaperPickerChanged);
    // Only the press is sent before the checks: closing must not wait for the release.
    QTest::mousePress(m_host->content, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!m_host->picker->isShown());
    QVERIFY(!m_host->picker->isVisible());
    QCOMPARE(m_host->content->presses, 1);
    QCOMPARE(shows.count(), 1);
    QTest::mouseRelease(m_host->content, Qt::LeftButton, {}, QPoint(20, 20));

    // A press on another bar button closes it and still does that button's work.
    m_host->clickPaperButton();
    QTest::mouseClick(m_host->bar->button(BarButton::Archive), Qt::LeftButton);
    QVERIFY(!m_host->picker->isShown());
    QVERIFY(m_models->archive.isOpen());

    // Presses in another window (the settings window) are not the picker's business.
    m_host->clickPaperButton();
    PressRecorder other;
    other.resize(100, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(other.presses, 1);
    QVERIFY(m_host->picker->isShown());
    // The picker is still open after the press in the other window, so this click closes it.
    m_host->clickPaperButton();

    // Once closed, presses are left alone.
    shows.clear();
    QTest::mouseClick(m_host->content, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(shows.count(), 0);
}

void TestPaperPickerView::pressOnThePaperButtonTogglesOnce()
{
    QSignalSpy shows(m_host->picker, &PaperPickerView::showsPaperPickerChanged);
    m_host->clickPaperButton();
    m_host->clickPaperButton();
    QVERIFY(!m_host->picker->isShown());
    // One change for opening and one for closing. If the press on the button also counted as a
    // press outside, the picker would close and the click would open it again, giving more.
    QCOMPARE(shows.count(), 2);
    m_host->clickPaperButton();
    QVERIFY(m_host->picker->isShown());
}

void TestPaperPickerView::pressOnTheCardKeepsItOpen()
{
    m_host->clickPaperButton();
    PaperPickerView *picker = m_host->picker;
    // The padding between swatches, and the room beside the beak.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(170, 104));
    QVERIFY(picker->isShown());
    QCOMPARE(m_models->store.activePaperIndex(), std::nullopt);
    // The content lies under the card, and a press that the picker has no use for must not fall
    // through to it.
    QCOMPARE(m_host->content->presses, 0);
}

void TestPaperPickerView::followsTheButtonWhenTheWindowNarrows()
{
    m_host->clickPaperButton();
    m_host->window.resize(390, 300);
    // The new size may arrive later through the event loop. The card then follows through the
    // paperButtonFrameChanged connection.
    QTRY_COMPARE(m_host->window.width(), 390);
    const QRect button = m_host->paperButton();
    const QRect card = m_host->picker->cardFrame();
    QCOMPARE(card.bottom() + 1, button.top() - 14);
    QCOMPARE(card.left() + m_host->picker->beakX(), QRectF(button).center().x());
}

void TestPaperPickerView::hidingTheWindowClosesIt()
{
    m_host->clickPaperButton();
    m_host->window.hide();
    // isVisible() is false for any child of a hidden window, so isShown() is what proves that the
    // picker closed. It must stay closed when the window returns.
    QVERIFY(!m_host->picker->isShown());
    m_host->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host->window));
    QVERIFY(!m_host->picker->isVisible());
}

void TestPaperPickerView::keyboardOpensPicksAndCloses()
{
    // Keyboard focus needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(&m_host->window));
    VerbPill *paperButton = m_host->bar->button(BarButton::Paper);
    PaperPickerView *picker = m_host->picker;
    m_models->store.setActivePaperIndex(11); // White, the second swatch
    paperButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(paperButton, Qt::Key_Space);
    QVERIFY(picker->isShown());
    QVERIFY(picker->hasFocus());

    // From the ringed swatch: on to Sand, down a row to Blue, back to Mint.
    QTest::keyClick(picker, Qt::Key_Tab);
    QTest::keyClick(picker, Qt::Key_Down);
    QTest::keyClick(picker, Qt::Key_Backtab);
    QTest::keyClick(picker, Qt::Key_Return);
    // Positions go 1, 2, 8, 7, since Down moves by a row of six, and position 7 is paper index 5.
    QCOMPARE(m_models->store.activePaperIndex(), std::optional<qint64>(5));
    QVERIFY(picker->isShown());

    QTest::keyClick(picker, Qt::Key_Escape);
    QVERIFY(!picker->isShown());
    // Closing with Escape hands the focus back to the button that opened the picker.
    QVERIFY(paperButton->hasFocus());
}

void TestPaperPickerView::clickOpenLeavesTheFocusInTheEditor()
{
    QVERIFY(QTest::qWaitForWindowActive(&m_host->window));
    m_host->content->setFocusPolicy(Qt::StrongFocus);
    m_host->content->setFocus();
    // Unlike opening with Space, a mouse click must not move the focus to the picker, and neither
    // must picking a swatch. Position 4 is paper index 2.
    m_host->clickPaperButton();
    m_host->clickSwatch(4);
    QVERIFY(m_host->content->hasFocus());
    QCOMPARE(m_models->store.activePaperIndex(), std::optional<qint64>(2));
}

QTEST_MAIN(TestPaperPickerView)
#include "tst_paperpickerview.moc"
