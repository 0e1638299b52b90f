/*
 * Drives the tab strip with mouse, wheel, tooltip, context menu and accessibility events, then
 * checks the result in the store, in the manifest on disk and in painted pixels. open writes a
 * manifest, builds the store and models on it and shows the strip above an editor; cleanup takes
 * it all down after each test. Most events go straight to the strip, but those that concern the
 * close button go through the window, because that button is a widget of its own. Results that
 * arrive through the event loop are awaited with the QTRY macros, the others are checked at once.
 */
#include "settings/qsettingspreferences.h"
#include "settings/appsettings.h"
#include "store/archivemodel.h"
#include "store/storetestsupport.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/paint/motion.h"
#include "views/tabstrip/tabstripview.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

// The strip on a real store in a temporary data directory, above an editor in one window.
class TestTabStripView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void clickSelectsOnReleaseAndTakesFocus_data();
    void clickSelectsOnReleaseAndTakesFocus();
    void movementDecidesClickOrDrag_data();
    void movementDecidesClickOrDrag();
    void dragReordersOnlyAfterTheSettle_data();
    void dragReordersOnlyAfterTheSettle();
    void tabVanishingMidDragMovesNothing();
    void dragWhoseReleaseWasLostDropsAtTheNextPress();
    void removeTabClosesThatChip();
    void buttons();
    void aReadOnlyFolderKeepsItsTabs();
    void dragAreasStartAWindowDrag_data();
    void dragAreasStartAWindowDrag();
    void hoverAndTooltip();
    void activeChipScrollsIntoView();
    void fiveHundredTabs();
    void searchRingAndDimming();
    void activeChipGrowsWhileBrowsing();
    void extremeValuesPaint();
    void assistiveTechnologySeesEveryPart();

private:
    // Builds the store and the models without any window, for tests that make their own strip.
    void load(const Manifest &manifest);
    void open(const QList<qint64> &colors, std::optional<qint64> paper = 0, int width = 390,
        Qt::WindowFlags flags = {});
    // Takes the place from the strip's current band, so it follows scrolling and must be asked
    // again after a scroll.
    QPointF chipCentre(qsizetype position) const;
    void mouse(QEvent::Type type, const QPointF &pos);
    void pressMoveRelease(const QPointF &from, const QList<QPointF> &moves);
    QImage grab() const;

    // The members are declared in order of dependence. They are destroyed in reverse, the window
    // before the models its strip refers to and the directory last, as in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TabsStore> m_store;
    std::unique_ptr<SearchModel> m_search;
    std::unique_ptr<ArchiveModel> m_archive;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<QWidget> m_window;
    // Both widgets belong to m_window. The pointers are valid only between open and cleanup.
    TabStripView *m_strip = nullptr;
    QPlainTextEdit *m_editor = nullptr;
};

// Without animations a test can check positions and pixels right after an event.
void TestTabStripView::initTestCase() { Motion::setInstant(true); }

void TestTabStripView::cleanup()
{
    // A test may have turned the animations on; cleanup also runs after a failure, so the next
    // test starts without them.
    Motion::setInstant(true);
    // The strip was given references to the store, the models and the settings, so the window has
    // to go before them.
    m_window.reset();
    m_settings.reset();
    m_archive.reset();
    m_search.reset();
    m_store.reset();
    m_dir.reset();
}

void TestTabStripView::load(const Manifest &manifest)
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The manifest must be on disk before the store is created on that directory.
    StoreTest::writeManifest(m_dir->path(), manifest);
    m_store = std::make_unique<TabsStore>(m_dir->path());
    m_search = std::make_unique<SearchModel>();
    m_archive = std::make_unique<ArchiveModel>();
    // The preferences live in a file in the temporary directory, so a test neither reads nor
    // changes the user's own.
    m_settings = std::make_unique<AppSettings>(
        std::make_unique<QSettingsPreferences>(m_dir->filePath(QStringLiteral("Tovanel.conf"))));
}

void TestTabStripView::open(
    const QList<qint64> &colors, std::optional<qint64> paper, int width, Qt::WindowFlags flags)
{
    Manifest manifest = StoreTest::manifestWithColors(colors);
    // All tabs get the same paper, also when it is empty.
    for (TabRecord &tab : manifest.tabs) {
        tab.paper = paper;
    }
    load(manifest);
    m_window = std::make_unique<QWidget>(nullptr, flags);
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    m_strip = new TabStripView(
        { *m_store, *m_search, *m_archive, *m_settings }, Presentation::Popover, m_window.get());
    m_editor = new QPlainTextEdit(m_window.get());
    layout->addWidget(m_strip);
    layout->addWidget(m_editor);
    m_window->resize(width, 200);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The layout must give the strip the full width, since the tests count on positions worked out
    // for it.
    QCOMPARE(m_strip->width(), width);
}

QPointF TestTabStripView::chipCentre(qsizetype position) const
{
    // Five tabs at a width of 390 have their centres at x = 61 + 31 * position, and y = 20.
    return m_strip->band().chipFrame(position).center();
}

void TestTabStripView::mouse(QEvent::Type type, const QPointF &pos)
{
    // Qt reports no button for a move, only the ones held. At a release the button is named, but
    // no longer counts as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, m_strip->mapToGlobal(pos), button, held, Qt::NoModifier);
    // sendEvent delivers before it returns, so the strip's direct reaction can be checked on the
    // next line.
    QCoreApplication::sendEvent(m_strip, &event);
}

// The moves are measured from the press, not from each other. Without moves this is a click,
// released where it was pressed.
void TestTabStripView::pressMoveRelease(const QPointF &from, const QList<QPointF> &moves)
{
    mouse(QEvent::MouseButtonPress, from);
    for (const QPointF &by : moves) {
        mouse(QEvent::MouseMove, from + by);
    }
    mouse(QEvent::MouseButtonRelease, from + (moves.isEmpty() ? QPointF() : moves.last()));
}

QImage TestTabStripView::grab() const
{
    QImage image(m_strip->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content; the white ground makes translucent parts give the same
    // pixels each time.
    image.fill(Qt::white);
    m_strip->render(&image);
    return image;
}

void TestTabStripView::clickSelectsOnReleaseAndTakesFocus_data()
{
    QTest::addColumn<Qt::WindowFlags>("flags");
    QTest::newRow("detached window") << Qt::WindowFlags(Qt::FramelessWindowHint);
    // A popup window handles focus and mouse input differently from a normal one, so the click is
    // tested in both.
    QTest::newRow("popover, a popup") << Qt::WindowFlags(Qt::Popup | Qt::FramelessWindowHint);
}

void TestTabStripView::clickSelectsOnReleaseAndTakesFocus()
{
    QFETCH(Qt::WindowFlags, flags);
    open({ 0, 1, 2, 3, 4 }, 0, 390, flags);
    const QList<QUuid> ids = m_store->tabIDs();
    m_editor->setFocus();
    // The editor must really have the focus first, or the check at the end would prove nothing.
    QTRY_VERIFY(m_editor->hasFocus());

    mouse(QEvent::MouseButtonPress, chipCentre(2));
    // The press alone must not select, since it may still turn into a drag.
    QCOMPARE(m_store->activeTabID(), ids[0]);
    mouse(QEvent::MouseButtonRelease, chipCentre(2));
    QCOMPARE(m_store->activeTabID(), ids[2]);
    // The selection is on disk straight after the release, without a flush. The manifest writes
    // ids in upper case and without braces.
    QCOMPARE(StoreTest::readManifest(m_dir->path()).value("active").toString(),
        ids[2].toString(QUuid::WithoutBraces).toUpper());
    QVERIFY(!m_editor->hasFocus());
}

void TestTabStripView::movementDecidesClickOrDrag_data()
{
    QTest::addColumn<QPointF>("movement");
    QTest::addColumn<bool>("selects");
    QTest::addColumn<bool>("drags");
    QTest::newRow("3 right is a click") << QPointF(3, 0) << true << false;
    QTest::newRow("3 on both axes is a click") << QPointF(-3, 3) << true << false;
    QTest::newRow("3.5 right drags") << QPointF(3.5, 0) << false << true;
    // Movement down starts a drag, so the tab is not selected, but it gives no sideways offset, so
    // nothing is reordered either.
    QTest::newRow("3.5 down only is neither") << QPointF(0, 3.5) << false << true;
}

void TestTabStripView::movementDecidesClickOrDrag()
{
    QFETCH(QPointF, movement);
    QFETCH(bool, selects);
    QFETCH(bool, drags);
    open({ 0, 1, 2, 3, 4 });
    const QList<QUuid> ids = m_store->tabIDs();
    const QPointF from = chipCentre(1);
    mouse(QEvent::MouseButtonPress, from);
    mouse(QEvent::MouseMove, from + movement);
    QCOMPARE(m_strip->draggingTabID().has_value(), drags);
    mouse(QEvent::MouseButtonRelease, from + movement);
    QCOMPARE(m_store->activeTabID(), selects ? ids[1] : ids[0]);
    // A started drag ends only after its settle. 3.5 / 31 rounds to no place, so the order stays
    // as it was.
    QTRY_VERIFY(!m_strip->draggingTabID());
    QCOMPARE(m_store->tabIDs(), ids);
}

void TestTabStripView::dragReordersOnlyAfterTheSettle_data()
{
    QTest::addColumn<bool>("animated");
    QTest::newRow("instant") << false;
    QTest::newRow("with the glides of the desktop") << true;
}

void TestTabStripView::dragReordersOnlyAfterTheSettle()
{
    QFETCH(bool, animated);
    // Must come before open, so that the strip works with the chosen setting from the start.
    Motion::setInstant(!animated);
    open({ 0, 1, 2, 3, 4 });
    const QList<QUuid> ids = m_store->tabIDs();
    QCOMPARE(m_strip->currentLayout().side, 24.0);
    QSignalSpy moved(m_store.get(), &TabsStore::tabIDsChanged);
    // The last offset of 40 is 1.29 pitches of 31 and so one place. The small vertical movement
    // has no part in it.
    pressMoveRelease(chipCentre(1), { { 4, 0 }, { 20, 1 }, { 40, 2 } });
    // Even without animation the release itself changes nothing in the store: the drag is still
    // on, and the move follows from the event loop.
    QCOMPARE(m_store->tabIDs(), ids);
    QCOMPARE(m_strip->draggingTabID(), ids[1]);

    const QList<QUuid> reordered { ids[0], ids[2], ids[1], ids[3], ids[4] };
    QTRY_COMPARE(m_store->tabIDs(), reordered);
    // One drag makes one change to the list, not one for each place or mouse move.
    QCOMPARE(moved.count(), 1);
    QVERIFY(!m_strip->draggingTabID());
    // Dragging a tab does not select it.
    QCOMPARE(m_store->activeTabID(), ids[0]);
    QCOMPARE(StoreTest::readManifest(m_dir->path())
                 .value("tabs")
                 .toArray()
                 .at(1)
                 .toObject()
                 .value("id")
                 .toString(),
        ids[2].toString(QUuid::WithoutBraces).toUpper());
}

void TestTabStripView::tabVanishingMidDragMovesNothing()
{
    open({ 0, 1, 2, 3, 4 });
    const QList<QUuid> ids = m_store->tabIDs();
    const QPointF from = chipCentre(1);
    mouse(QEvent::MouseButtonPress, from);
    mouse(QEvent::MouseMove, from + QPointF(40, 0));
    // The tab goes away while its chip is held, as when something other than the strip closes it.
    m_store->close(ids[1]);
    mouse(QEvent::MouseMove, from + QPointF(70, 0));
    mouse(QEvent::MouseButtonRelease, from + QPointF(70, 0));
    // Checked without waiting: with the tab gone there is nothing to settle, so the release ends
    // the drag at once.
    QVERIFY(!m_strip->draggingTabID());
    QCOMPARE(m_store->tabIDs(), (QList<QUuid> { ids[0], ids[2], ids[3], ids[4] }));
}

void TestTabStripView::dragWhoseReleaseWasLostDropsAtTheNextPress()
{
    open({ 0, 1, 2, 3, 4 });
    const QList<QUuid> ids = m_store->tabIDs();
    const QPointF from = chipCentre(1);
    mouse(QEvent::MouseButtonPress, from);
    mouse(QEvent::MouseMove, from + QPointF(40, 0));
    // No release: another press arrives, a click on chip 4.
    pressMoveRelease(chipCentre(4), {});
    // The new press drops the chip where it was last dragged, one place to the right, and still
    // counts as a click of its own.
    QTRY_VERIFY(!m_strip->draggingTabID());
    QCOMPARE(m_store->tabIDs(), (QList<QUuid> { ids[0], ids[2], ids[1], ids[3], ids[4] }));
    QCOMPARE(m_store->activeTabID(), ids[4]);
}

void TestTabStripView::removeTabClosesThatChip()
{
    open({ 0, 1, 2 });
    const QList<QUuid> ids = m_store->tabIDs();
    // The event is sent directly, so the menu does not depend on the platform's own way of asking
    // for one.
    QContextMenuEvent event(QContextMenuEvent::Mouse, chipCentre(2).toPoint(),
        m_strip->mapToGlobal(chipCentre(2)).toPoint());
    QCoreApplication::sendEvent(m_strip, &event);
    QMenu *menu = nullptr;
    // The menu may open only after the event has returned, so this retries until the active popup
    // is a menu. The extra brackets keep the assignment a single condition.
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Remove tab"));
    menu->actions().first()->trigger();
    // trigger runs the action but leaves the menu open, and an open popup would disturb the tests
    // that follow.
    menu->close();
    QCOMPARE(m_store->tabIDs(), (QList<QUuid> { ids[0], ids[1] }));
    // Closing a tab that is not active leaves the selection alone.
    QCOMPARE(m_store->activeTabID(), ids[0]);
}

void TestTabStripView::buttons()
{
    open({ 0, 1, 2 });
    QSignalSpy closes(m_strip, &TabStripView::closeRequested);
    const TabStripFrames frames = m_strip->frames();

    pressMoveRelease(frames.plusButton.center(), {});
    QCOMPARE(m_store->tabIDs().size(), 4);
    // The new tab goes to the end of the row and becomes the active one.
    QCOMPARE(m_store->activeTabID(), m_store->tabIDs().last());
    // Pressed on the plus button, released away from it: no tab.
    pressMoveRelease(frames.plusButton.center(), { { 0, 15 } });
    QCOMPARE(m_store->tabIDs().size(), 4);

    // The close button takes clicks outside its circle, up to 1.8 times its size.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
        (frames.closeButton.center() + QPointF(13, 0)).toPoint());
    QCOMPARE(closes.count(), 1);
    QCOMPARE(m_strip->findChild<QAbstractButton *>()->accessibleName(), QStringLiteral("Close"));
    QCOMPARE(m_store->tabIDs().size(), 4);
}

// While the notes folder takes no writes, + says why it adds no tab and Remove tab is greyed.
void TestTabStripView::aReadOnlyFolderKeepsItsTabs()
{
    open({ 0, 1, 2 });
    StoreTest::ReadOnlyFolder notes(DataDirectory::notesFolder(m_dir->path()));
    // The rest relies on a save that fails, so it makes no sense where the folder stays writable.
    if (!notes.isLocked()) {
        QSKIP("cannot make a folder read-only here");
    }
    m_store->setActiveText(QStringLiteral("typed"));
    // Must be announced before flush, which is where the failed save logs its warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not save"));
    m_store->flush();
    // The failed save is what turns the store read-only; the buttons below go by that state.
    QVERIFY(m_store->isReadOnly());

    pressMoveRelease(m_strip->frames().plusButton.center(), {});
    QCOMPARE(m_store->tabIDs().size(), 3);
    QVERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("read-only")));
    QContextMenuEvent event(QContextMenuEvent::Mouse, chipCentre(2).toPoint(),
        m_strip->mapToGlobal(chipCentre(2)).toPoint());
    QCoreApplication::sendEvent(m_strip, &event);
    QMenu *menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    // The menu still opens, with its entry greyed.
    QVERIFY(!menu->actions().first()->isEnabled());
    menu->close();
}

void TestTabStripView::dragAreasStartAWindowDrag_data()
{
    QTest::addColumn<QPointF>("pressAt");
    QTest::addColumn<bool>("drags");
    // 17 from the button's centre, beyond the 14.4 within which it takes clicks.
    QTest::newRow("close button's padding") << QPointF(3, 20) << true;
    // With three tabs the filler runs from 174 to 382.
    QTest::newRow("filler") << QPointF(300, 20) << true;
    QTest::newRow("close button itself") << QPointF(20, 20) << false;
    QTest::newRow("a chip") << QPointF(61, 20) << false;
}

void TestTabStripView::dragAreasStartAWindowDrag()
{
    QFETCH(QPointF, pressAt);
    QFETCH(bool, drags);
    open({ 0, 1, 2 });
    QSignalSpy started(m_strip, &TabStripView::windowDragStarted);
    QSignalSpy closes(m_strip, &TabStripView::closeRequested);
    // Through the window, so the press reaches the close button where it lies over the strip.
    QWindow *window = m_window->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, pressAt.toPoint());
    // The drag must be announced once, although more movement follows after it has begun.
    for (const QPoint by : { QPoint(2, 0), QPoint(20, 5), QPoint(30, 5) }) {
        QTest::mouseMove(window, pressAt.toPoint() + by);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, pressAt.toPoint() + QPoint(30, 5));
    QCOMPARE(started.count(), drags ? 1 : 0);
    // Not even the press on the close button closes here, as its release comes 30 further right.
    QCOMPARE(closes.count(), 0);
    if (drags) {
        // The signal carries the point of the press in screen coordinates, not the point at which
        // the movement was recognised as a drag.
        QCOMPARE(started.first().first().toPoint(), m_strip->mapToGlobal(pressAt).toPoint());
    }
}

void TestTabStripView::hoverAndTooltip()
{
    open({ 0, 1, 2 });
    const QList<QUuid> ids = m_store->tabIDs();
    m_store->selectTab(1);
    m_store->setActiveText(QStringLiteral("# Groceries\nmilk"));
    mouse(QEvent::MouseMove, chipCentre(1));
    QCOMPARE(m_strip->hoveredTabID(), ids[1]);
    // x = 300 lies over the filler, which belongs to no tab.
    mouse(QEvent::MouseMove, QPointF(300, 20));
    QVERIFY(!m_strip->hoveredTabID());

    QHelpEvent help(
        QEvent::ToolTip, chipCentre(1).toPoint(), m_strip->mapToGlobal(chipCentre(1)).toPoint());
    QCoreApplication::sendEvent(m_strip, &help);
    // The title is the first line of the text without its heading mark.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Groceries"));
    QToolTip::hideText();

    // A title of a megabyte shows its first hundred characters.
    m_store->setActiveText(QString(1'000'000, u'x'));
    QCoreApplication::sendEvent(m_strip, &help);
    // An ellipsis follows the hundred characters to show that the title was cut.
    QTRY_COMPARE(QToolTip::text(), QString(100, u'x') + u'\u2026');
    QToolTip::hideText();
}

void TestTabStripView::activeChipScrollsIntoView()
{
    // 30 chips need 30 * 16 + 29 * 7 + 6 = 689, but the band is 248 wide, so it scrolls up to 441.
    open(QList<qint64>(30, 0));
    QVERIFY(m_strip->currentLayout().showsArrows);
    QCOMPARE(m_strip->band().scrollX, 0.0);
    m_store->selectTab(29);
    QTRY_COMPARE(m_strip->band().scrollX, m_strip->band().maximumScrollX());

    // Never during a drag.
    const QPointF from = chipCentre(27);
    mouse(QEvent::MouseButtonPress, from);
    // 10 is enough to start a drag, but at a pitch of 23 not enough for a new place.
    mouse(QEvent::MouseMove, from + QPointF(-10, 0));
    m_store->selectTab(0);
    // Scrolling now would pull the row away under the held chip.
    QCOMPARE(m_strip->band().scrollX, m_strip->band().maximumScrollX());
    mouse(QEvent::MouseButtonRelease, from + QPointF(-10, 0));
    QTRY_VERIFY(!m_strip->draggingTabID());

    // One notch of a wheel is 120.
    QWheelEvent wheel(QPointF(200, 20), m_strip->mapToGlobal(QPointF(200, 20)), {}, { 0, 120 },
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_strip, &wheel);
    // A notch up scrolls back by one pitch, 16 + 7 = 23. This also shows that the scroll skipped
    // during the drag is not made up for afterwards.
    QCOMPARE(m_strip->band().scrollX, m_strip->band().maximumScrollX() - 23);
}

void TestTabStripView::fiveHundredTabs()
{
    open(QList<qint64>(500, 0));
    // Scrolling moves only the chips, so these frames hold for the whole test.
    const TabStripFrames frames = m_strip->frames();
    QVERIFY(frames.leftArrow && frames.rightArrow);

    // The right arrow pages through to the last chip, the left one back to the first.
    int pages = 0;
    while (m_strip->band().visiblePositions().second < 499 && pages < 100) {
        const double before = m_strip->band().scrollX;
        pressMoveRelease(frames.rightArrow->center(), {});
        // Each press must make headway; the limit on pages ends the loop if the last chip never
        // comes into view.
        QVERIFY(m_strip->band().scrollX > before);
        ++pages;
    }
    QCOMPARE(m_strip->band().scrollX, m_strip->band().maximumScrollX());
    // The row scrolls by 11499 - 248 = 11251. This fits pages of nine chips, 207 each: 54 of them
    // reach 11178, and the 55th gets to the end.
    QCOMPARE(pages, 55);
    // The counter goes on from 55, so the way back has up to 145 presses.
    while (m_strip->band().scrollX > 0 && pages < 200) {
        pressMoveRelease(frames.leftArrow->center(), {});
        ++pages;
    }
    QCOMPARE(m_strip->band().visiblePositions().first, qsizetype(0));

    // Between the band and the arrows only the strip shows, never a chip.
    pressMoveRelease(frames.rightArrow->center(), {});
    // After one page to the right there are chips beyond both ends of the band, so paint that
    // spilled over would show on either side.
    const QImage image = grab();
    for (const double x : { frames.leftArrow->right() + 1, frames.band.left() - 1,
             frames.band.right() + 1, frames.rightArrow->left() - 1 }) {
        for (int y = 6; y < 34; ++y) {
            // Row 2 lies above the chips and shows the bare strip; each column must look the same
            // all the way down.
            QCOMPARE(image.pixel(int(x), y), image.pixel(int(x), 2));
        }
    }
}

void TestTabStripView::searchRingAndDimming()
{
    open({ 0, 1, 2 });
    const QList<QUuid> ids = m_store->tabIDs();
    const QRectF chip = m_strip->band().chipFrame(1);
    // Row 6, just above the chip's top edge at 8, where the ring is drawn.
    const QPoint ringAt(int(chip.center().x()), int(chip.top() - 1.25));
    const QPoint fillAt = chip.center().toPoint() + QPoint(0, 7);
    const QColor undimmed = grab().pixelColor(fillAt);

    // The set names the tabs that match. An empty set means a search without matches, and no value
    // at all means no search, so the two must stay distinct.
    m_strip->setMatchingTabIDs(QSet<QUuid> { ids[1] });
    QImage image = grab();
    // The ring is orange; the tolerance leaves room for its blending with the ground.
    QVERIFY(qAbs(image.pixelColor(ringAt).red() - 240) < 12);
    QVERIFY(qAbs(image.pixelColor(ringAt).green() - 170) < 20);
    QCOMPARE(image.pixelColor(fillAt), undimmed);

    // A search that matches nothing: every chip neutral and faded, no ring.
    m_strip->setMatchingTabIDs(QSet<QUuid>());
    image = grab();
    QCOMPARE(image.pixelColor(ringAt), image.pixelColor(ringAt.x(), 2));
    const QColor dimmed = image.pixelColor(fillAt);
    QVERIFY(dimmed != undimmed);
    // Red and blue nearly equal means the chip has lost its own colour.
    QVERIFY(qAbs(dimmed.red() - dimmed.blue()) < 6);

    m_strip->setMatchingTabIDs(std::nullopt);
    // Ending the search must bring back exactly the pixels from before it.
    QCOMPARE(grab().pixelColor(fillAt), undimmed);
}

void TestTabStripView::activeChipGrowsWhileBrowsing()
{
    open({ 0, 1, 2 });
    const QRectF chip = m_strip->band().chipFrame(0);
    // Just outside the chip's outline: covered only when the chip grows by 1.1.
    const QPoint edge(int(chip.center().x()), int(chip.bottom() + 1));
    const QColor resting = grab().pixelColor(edge);
    m_strip->setBrowsing(true);
    QVERIFY(grab().pixelColor(edge) != resting);
    m_strip->setBrowsing(false);
    QCOMPARE(grab().pixelColor(edge), resting);
}

void TestTabStripView::extremeValuesPaint()
{
    // Colour and paper numbers far outside any usual range, and a huge text size, come from the
    // manifest as they would from a damaged file.
    Manifest manifest = StoreTest::manifestWithColors(
        { std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), -5, 1000 });
    manifest.tabs[0].paper = 99;
    manifest.tabs[1].paper = -3;
    manifest.tabs[2].paper = 11;
    manifest.tabs[3].textSize = 1e300;
    load(manifest);
    // A local strip goes before cleanup resets the models it refers to.
    TabStripView strip({ *m_store, *m_search, *m_archive, *m_settings }, Presentation::Detached);
    // 98 and 99 are the widths between which the band's room begins; 0 and 40 cannot hold all the
    // parts.
    for (const int width : { 0, 40, 98, 99, 390, 100000 }) {
        strip.resize(width, 40);
        // A QImage of width 0 is a null image that cannot be painted on, hence at least 1.
        QImage image(qMax(width, 1), 40, QImage::Format_ARGB32_Premultiplied);
        // The pixels are not compared: what counts is that painting gets through each width, with
        // and without a search.
        strip.render(&image);
        strip.setMatchingTabIDs(QSet<QUuid>());
        strip.render(&image);
        strip.setMatchingTabIDs(std::nullopt);
    }
    QCOMPARE(m_store->tabIDs().size(), 4);
}

void TestTabStripView::assistiveTechnologySeesEveryPart()
{
    open({ 0, 1, 2 });
    const QList<QUuid> ids = m_store->tabIDs();
    m_store->selectTab(1);
    m_store->setActiveText(QStringLiteral("Groceries"));
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(m_strip);
    QVERIFY(strip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    // The close button, three chips and the plus button, from left to right.
    QCOMPARE(strip->childCount(), 5);
    QCOMPARE(strip->child(0)->text(QAccessible::Name), QStringLiteral("Close"));
    QAccessibleInterface *chip = strip->child(2);
    QCOMPARE(chip->role(), QAccessible::PageTab);
    QCOMPARE(chip->text(QAccessible::Name), QStringLiteral("Groceries"));
    QVERIFY(chip->state().selected);
    QVERIFY(!strip->child(1)->state().selected);
    QCOMPARE(strip->indexOfChild(chip), 2);
    // Accessibility works in screen coordinates, so both the point and the frame are mapped from
    // the strip.
    const QPoint chipOnScreen = m_strip->mapToGlobal(chipCentre(1)).toPoint();
    QCOMPARE(strip->childAt(chipOnScreen.x(), chipOnScreen.y()), chip);
    QCOMPARE(chip->rect(),
        QRect(
            m_strip->mapToGlobal(m_strip->band().chipFrame(1).topLeft()).toPoint(), QSize(24, 24)));

    // Child 3 is the third chip, as the close button is child 0. Its press action selects the tab
    // like a click.
    strip->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_store->activeTabID(), ids[2]);
    QAccessibleInterface *plus = strip->child(4);
    QCOMPARE(plus->text(QAccessible::Name), QStringLiteral("New Tab"));
    plus->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_store->tabIDs().size(), 4);

    // A closed tab's interface goes; the others stay the same objects.
    m_store->close(ids[0]);
    // Four tabs after the plus button made six children; closing one brings it back to five.
    QCOMPARE(strip->childCount(), 5);
    // The chip moved from index 2 to 1 but keeps its interface, so a screen reader holding on to
    // it does not lose its place.
    QCOMPARE(strip->child(1), chip);
    QCOMPARE(strip->child(1)->text(QAccessible::Name), QStringLiteral("Groceries"));
}

// Widgets, popups and tooltips need a full QApplication, unlike the tests of the drag and the
// layout.
QTEST_MAIN(TestTabStripView)
#include "tst_tabstripview.moc"
