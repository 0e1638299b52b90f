/*
 * Drives a real BottomBarView with clicks, hover events, resizes and drags, and checks its pills,
 * its signals and the shared models behind it. Most tests get their bar from shownBar(), which
 * needs the fixture made in init(); click() then acts on that bar. Size, paper and archive state
 * live in the models, so the tests read them there or change them there and watch the pills
 * follow. Copying, the paper button and the transforms are merely announced by signals, which
 * spies count.
 */
#include "support/notewindowfixture.h"
#include "views/bottombar/bottombarview.h"
#include "views/bottombar/verbpill.h"
#include "views/paint/colors.h"
#include "views/paint/labelcolors.h"
#include "views/paint/motion.h"

#include <QLineEdit>
#include <QtTest>

// Needed for the enums to be stored in data columns and fetched again.
Q_DECLARE_METATYPE(BarButton)
Q_DECLARE_METATYPE(Presentation)

class TestBottomBarView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void compactWhenNarrow();
    void sizeButtonsStopAtTheBounds_data();
    void sizeButtonsStopAtTheBounds();
    void holdingLargerKeepsEnlarging();
    void archiveButtonTogglesAndLooksPressed();
    void buttonsAskForTheirWork_data();
    void buttonsAskForTheirWork();
    void tooltips_data();
    void tooltips();
    void hoverKeyIsKeptByTheNextPill();
    void hoverLeavesAPillThatMovedFromUnderThePointer();
    void paperSwatchFollowsTheActiveTab();
    void gripsDragOnlyTheDetachedWindow_data();
    void gripsDragOnlyTheDetachedWindow();
    void clickLeavesTheFocusWhereItWas();

private:
    BottomBarView &shownBar(int width, Presentation presentation = Presentation::Popover);
    void click(BarButton which);

    std::unique_ptr<NoteWindowFixture> m_models;
    std::unique_ptr<BottomBarView> m_bar;
};

// Set once, before the first test: colors are compared right after an event, with no time allowed
// for a transition.
void TestBottomBarView::initTestCase() { Motion::setInstant(true); }

void TestBottomBarView::init() { m_models = std::make_unique<NoteWindowFixture>(); }

void TestBottomBarView::cleanup()
{
    // The bar holds on to the fixture's models, so it is destroyed first.
    m_bar.reset();
    m_models.reset();
}

// Replaces any earlier bar. The reference stays valid until the next call or cleanup(), as m_bar
// keeps ownership.
BottomBarView &TestBottomBarView::shownBar(int width, Presentation presentation)
{
    m_bar = std::make_unique<BottomBarView>(m_models->models(), presentation);
    m_bar->resize(width, BottomBarMetrics::height);
    m_bar->show();
    // QVERIFY returns without a value and so cannot be used in a function that returns a
    // reference; qFatal stops the run instead.
    if (!QTest::qWaitForWindowExposed(m_bar.get())) {
        qFatal("the bar was never shown");
    }
    return *m_bar;
}

// Needs a bar from shownBar(); m_bar is null before that.
void TestBottomBarView::click(BarButton which)
{
    QTest::mouseClick(m_bar->button(which), Qt::LeftButton);
}

void TestBottomBarView::compactWhenNarrow()
{
    BottomBarView &bar = shownBar(700);
    QVERIFY(!bar.isCompact());
    // Fetched once and checked again after the resize: switching to compact reshapes the same pill
    // and does not replace it.
    VerbPill *copy = bar.button(BarButton::Copy);
    QVERIFY(copy->width() > 24);
    // Created after the bar is shown, so frame changes during the first layout are not counted.
    QSignalSpy frameChanged(&bar, &BottomBarView::paperButtonFrameChanged);

    bar.resize(390, BottomBarMetrics::height);
    QVERIFY(bar.isCompact());
    QCOMPARE(copy->size(), QSize(24, 24));
    QCOMPARE(bar.paperButtonFrame(), bar.button(BarButton::Paper)->geometry());
    QVERIFY(frameChanged.count() >= 1);
    // The whole row stays inside the narrowest window.
    QVERIFY(bar.button(BarButton::RemoveLineBreaks)->geometry().right() < 390 - 7);

    bar.resize(800, BottomBarMetrics::height);
    QVERIFY(!bar.isCompact());
}

void TestBottomBarView::sizeButtonsStopAtTheBounds_data()
{
    QTest::addColumn<BarButton>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<double>("size");
    // The first two rows pin the starting size at 15 and the step at 1.
    QTest::newRow("smaller once") << BarButton::SmallerText << 1 << 14.0;
    QTest::newRow("larger once") << BarButton::LargerText << 1 << 16.0;
    // Eight steps down from 15 would give 7; the bound at 10 is reached after five and the other
    // clicks change nothing.
    QTest::newRow("smaller stops at 10") << BarButton::SmallerText << 8 << 10.0;
    // Sixteen steps up would give 31; 28 is reached after thirteen.
    QTest::newRow("larger stops at 28") << BarButton::LargerText << 16 << 28.0;
}

void TestBottomBarView::sizeButtonsStopAtTheBounds()
{
    QFETCH(BarButton, button);
    QFETCH(int, clicks);
    QFETCH(double, size);
    shownBar(600);
    for (int i = 0; i < clicks; ++i) {
        click(button);
    }
    QCOMPARE(m_models->store.activeTextSize(), size);
}

void TestBottomBarView::holdingLargerKeepsEnlarging()
{
    BottomBarView &bar = shownBar(600);
    VerbPill *larger = bar.button(BarButton::LargerText);
    QTest::mousePress(larger, Qt::LeftButton);
    // One press accounts for a single step, 15 to 16, so reaching 18 takes repeats while the
    // button stays down. The macro keeps the event loop running so that they can happen.
    QTRY_VERIFY(m_models->store.activeTextSize() >= 18);
    QTest::mouseRelease(larger, Qt::LeftButton);
    QVERIFY(!larger->isDown());
}

void TestBottomBarView::archiveButtonTogglesAndLooksPressed()
{
    BottomBarView &bar = shownBar(600);
    VerbPill *archive = bar.button(BarButton::Archive);
    // The expected colors come from the pill's own palette, so the test holds under a light or a
    // dark theme.
    const QPalette palette = archive->palette();
    QCOMPARE(archive->fillColor(), LabelColors::text(palette, 0.06));
    QCOMPARE(archive->labelColor(), LabelColors::secondary(palette));

    click(BarButton::Archive);
    QVERIFY(m_models->archive.isOpen());
    QVERIFY(archive->isOn());
    QCOMPARE(archive->fillColor(), LabelColors::text(palette, 0.15));
    QCOMPARE(archive->labelColor(), LabelColors::primary(palette));

    click(BarButton::Archive);
    QVERIFY(!m_models->archive.isOpen());
    QVERIFY(!archive->isOn());

    // Opened elsewhere (the menu, the other window), it shows pressed here too.
    m_models->archive.setOpen(true);
    QVERIFY(archive->isOn());
}

void TestBottomBarView::buttonsAskForTheirWork_data()
{
    QTest::addColumn<BarButton>("button");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("transform");
    // The SIGNAL text lets signals with different arguments share one column. It is looked up at
    // run time, so it has to match the declared signature.
    const QByteArray transform = SIGNAL(transformRequested(Transform));
    // -1 stands for no transform; the enum is stored as an int so that this value fits beside it.
    QTest::newRow("copy") << BarButton::Copy << QByteArray(SIGNAL(copyRequested())) << -1;
    QTest::newRow("paper") << BarButton::Paper << QByteArray(SIGNAL(paperButtonClicked())) << -1;
    QTest::newRow("AB") << BarButton::UpperCase << transform << int(Transform::UpperCase);
    QTest::newRow("Ab") << BarButton::SentenceCase << transform << int(Transform::SentenceCase);
    QTest::newRow("ab") << BarButton::LowerCase << transform << int(Transform::LowerCase);
    QTest::newRow("Remove breaks")
        << BarButton::RemoveLineBreaks << transform << int(Transform::RemoveLineBreaks);
}

void TestBottomBarView::buttonsAskForTheirWork()
{
    QFETCH(BarButton, button);
    QFETCH(QByteArray, signal);
    QFETCH(int, transform);
    BottomBarView &bar = shownBar(600);
    QSignalSpy asked(&bar, signal.constData());
    // For a transform row both spies watch the same signal and both must count 1. For the others
    // this one proves that no transform is asked for as well.
    QSignalSpy transforms(&bar, &BottomBarView::transformRequested);
    click(button);
    QCOMPARE(asked.count(), 1);
    if (transform >= 0) {
        QCOMPARE(transforms.count(), 1);
        QCOMPARE(transforms.first().first().value<Transform>(), Transform(transform));
    } else {
        QCOMPARE(transforms.count(), 0);
    }
    // The bar just asks: clicking a transform leaves the store's text as empty as it was.
    QCOMPARE(m_models->store.activeText(), QString());
}

void TestBottomBarView::tooltips_data()
{
    QTest::addColumn<BarButton>("button");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("hoverKey");
    QTest::addColumn<QString>("keys"); // named after the tooltip where a key does the same
    // The columns are QString, and Qt Test turns a bare literal into one. The hover key is a
    // separate text, which for paper and archive is shorter than the tooltip.
    QTest::newRow("copy") << BarButton::Copy << "Copy (selection or whole note)"
                          << "Copy" << "";
    QTest::newRow("smaller") << BarButton::SmallerText << "Smaller text (this tab)"
                             << "Smaller text (this tab)" << " (Ctrl+-)";
    QTest::newRow("larger") << BarButton::LargerText << "Larger text (this tab)"
                            << "Larger text (this tab)" << " (Ctrl++)";
    QTest::newRow("paper") << BarButton::Paper << "Paper color (this tab)"
                           << "Paper color" << " (Ctrl+Shift+P)";
    QTest::newRow("archive") << BarButton::Archive << "Recently closed notes"
                             << "Recently closed" << " (Ctrl+Shift+T)";
    QTest::newRow("AB") << BarButton::UpperCase << "UPPER CASE"
                        << "UPPER CASE" << "";
    QTest::newRow("Ab") << BarButton::SentenceCase << "Sentence case"
                        << "Sentence case" << "";
    QTest::newRow("ab") << BarButton::LowerCase << "lower case"
                        << "lower case" << "";
    QTest::newRow("Remove breaks") << BarButton::RemoveLineBreaks << "Remove line breaks"
                                   << "Remove line breaks" << "";
}

void TestBottomBarView::tooltips()
{
    QFETCH(BarButton, button);
    QFETCH(QString, tooltip);
    QFETCH(QString, hoverKey);
    QFETCH(QString, keys);
    // Never shown: the texts must be in place once the bar is constructed.
    BottomBarView bar(m_models->models(), Presentation::Popover);
    QCOMPARE(bar.button(button)->toolTip(), tooltip + keys);
    // The accessible name leaves out the key sequence that the tooltip appends.
    QCOMPARE(bar.button(button)->accessibleName(), tooltip);
    QCOMPARE(bar.button(button)->hoverKey(), hoverKey);
}

void TestBottomBarView::hoverKeyIsKeptByTheNextPill()
{
    BottomBarView &bar = shownBar(600);
    VerbPill *upper = bar.button(BarButton::UpperCase);
    VerbPill *sentence = bar.button(BarButton::SentenceCase);
    // Events are sent directly to fix their order, which a moved cursor would not guarantee. Enter
    // needs a QEnterEvent with positions, while Leave is a plain QEvent.
    const auto send = [](QWidget *pill, QEvent::Type type) {
        if (type == QEvent::Enter) {
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), pill->mapToGlobal(QPointF(2, 2)));
            QCoreApplication::sendEvent(pill, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(pill, &leave);
        }
    };
    // A quick move delivers the next pill's enter before the last one's leave.
    send(upper, QEvent::Enter);
    send(sentence, QEvent::Enter);
    // This late leave belongs to a pill that is no longer the hovered one. If the bar cleared its
    // key on any leave, the sentence pill's key would be lost here.
    send(upper, QEvent::Leave);
    QCOMPARE(bar.hoveredButton(), std::optional<QString>(QStringLiteral("Sentence case")));
    QVERIFY(sentence->isHovered());
    QVERIFY(!upper->isHovered());
    QCOMPARE(sentence->fillColor(), LabelColors::text(sentence->palette(), 0.10));

    send(sentence, QEvent::Leave);
    QCOMPARE(bar.hoveredButton(), std::nullopt);
    QVERIFY(!sentence->isHovered());
}

// The bar narrows under a pointer at rest: the smaller-text pill moves away from it.
void TestBottomBarView::hoverLeavesAPillThatMovedFromUnderThePointer()
{
    BottomBarView &bar = shownBar(700);
    VerbPill *smaller = bar.button(BarButton::SmallerText);
    // In the bar's coordinates, like the pill geometries it is tested against after the resize.
    const QPoint pointer = smaller->geometry().center();
    QCursor::setPos(bar.mapToGlobal(pointer));
    QTRY_COMPARE(bar.hoveredButton(), std::optional<QString>(smaller->hoverKey()));

    bar.resize(390, BottomBarMetrics::height);
    // Confirms that the pill really moved away. With Copy 65 wide it sits at 94 to 117, centre
    // 105; once Copy is 24 wide it sits at 46 to 69.
    QVERIFY(!smaller->geometry().contains(pointer));
    // What lies under the pointer now depends on the font's width for Copy: another pill or a gap.
    // The expected key is therefore worked out from the geometry, and stays empty for a gap.
    std::optional<QString> underPointer;
    for (const BarButton which : { BarButton::LargerText, BarButton::Paper }) {
        if (bar.button(which)->geometry().contains(pointer)) {
            underPointer = bar.button(which)->hoverKey();
        }
    }
    // Compared without waiting, so the bar must have corrected its hover by the time resize()
    // returns.
    QCOMPARE(bar.hoveredButton(), underPointer);
    QVERIFY(!smaller->isHovered());
}

void TestBottomBarView::paperSwatchFollowsTheActiveTab()
{
    BottomBarView &bar = shownBar(600);
    VerbPill *paper = bar.button(BarButton::Paper);
    QCOMPARE(paper->swatch(), paperSwatchDisplayColor(std::nullopt));
    // The paper belongs to the active tab: the new tab starts without one, and going back to tab 0
    // brings 8 back.
    m_models->store.setActivePaperIndex(8);
    QCOMPARE(paper->swatch(), paperSwatchDisplayColor(8));
    m_models->store.newTab();
    QCOMPARE(paper->swatch(), paperSwatchDisplayColor(std::nullopt));
    m_models->store.selectTab(0);
    QCOMPARE(paper->swatch(), paperSwatchDisplayColor(8));
}

void TestBottomBarView::gripsDragOnlyTheDetachedWindow_data()
{
    QTest::addColumn<Presentation>("presentation");
    QTest::addColumn<bool>("drags");
    QTest::newRow("popover") << Presentation::Popover << false;
    QTest::newRow("detached") << Presentation::Detached << true;
}

void TestBottomBarView::gripsDragOnlyTheDetachedWindow()
{
    QFETCH(Presentation, presentation);
    QFETCH(bool, drags);
    BottomBarView &bar = shownBar(700, presentation);
    QSignalSpy dragStarted(&bar, &BottomBarView::windowDragStarted);
    const QRect paper = bar.button(BarButton::Paper)->geometry();
    const QRect archive = bar.button(BarButton::Archive)->geometry();
    // Halfway between Paper and Archive lies the first grip; 20 is the middle of the pills, which
    // are 24 high and start at 8.
    const QPoint grip((paper.right() + archive.left()) / 2, 20);
    // Two pixels beyond the platform's drag distance, so this move counts as a drag while the 1
    // pixel move before it does not.
    const QPoint away = grip + QPoint(QApplication::startDragDistance() + 2, 0);
    QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&bar, grip + QPoint(1, 0));
    QCOMPARE(dragStarted.count(), 0);
    QTest::mouseMove(&bar, away);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, away);
    QCOMPARE(dragStarted.count(), drags ? 1 : 0);
    if (drags) {
        // The signal carries the global point where the button went down, not where the pointer
        // was when the drag was recognised.
        QCOMPARE(dragStarted.first().first().toPoint(), bar.mapToGlobal(grip));
    }

    // Between two pills is no grip.
    dragStarted.clear();
    // right() is the pill's last pixel, so + 2 lands inside the 7 pixel gap before the next word.
    // No drag may start there, not even in the detached window.
    const QPoint spacing(bar.button(BarButton::UpperCase)->geometry().right() + 2, 20);
    QTest::mousePress(&bar, Qt::LeftButton, {}, spacing);
    QTest::mouseMove(&bar, spacing + QPoint(0, 12));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, spacing + QPoint(0, 12));
    QCOMPARE(dragStarted.count(), 0);
}

void TestBottomBarView::clickLeavesTheFocusWhereItWas()
{
    // The bar needs a sibling that can hold the focus, so it is built as a child of a plain window
    // here. That window deletes both children at the end of the test, before cleanup() drops the
    // models.
    QWidget window;
    auto *editor = new QLineEdit(&window);
    auto *bar = new BottomBarView(m_models->models(), Presentation::Popover, &window);
    bar->setGeometry(0, 40, 600, BottomBarMetrics::height);
    window.resize(600, 80);
    window.show();
    // A widget has the keyboard focus only while its window is active, so hasFocus() would fail
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    QTest::mouseClick(bar->button(BarButton::LargerText), Qt::LeftButton);
    QVERIFY(editor->hasFocus());
    // Tab still reaches the pills.
    QCOMPARE(bar->button(BarButton::Copy)->focusPolicy(), Qt::TabFocus);
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestBottomBarView)
#include "tst_bottombarview.moc"
