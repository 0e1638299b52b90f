/*
 * Drives the find bar through its widgets and checks it against the SearchModel behind it. Every
 * test starts from init(), which opens the search and shows the bar in a host window of its own.
 * No real search runs: searchForAb() puts a query and invented hits straight into the model, and
 * the tests then press keys or buttons and read the model, the counter or the signals. Where
 * layout, focus or animation takes time, the checks wait with the QTRY macros.
 */
#include "support/notewindowfixture.h"
#include "views/find/findbarview.h"
#include "views/paint/motion.h"
#include "views/paint/symbolbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class TestFindBarView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyKeystrokeWritesTheQuery();
    void theCounterFollowsTheHits();
    void returnSteps_data();
    void returnSteps();
    void escapeAndTheCloseButtonAskToClose();
    void aFocusRequestFocusesTheField();
    void theFieldGivesUpWidthBeforeTheCounter();
    void stepButtonsDarkenUnderThePointer();
    void theRowSlidesOpenAndShut();

private:
    // Hits of "ab" in two notes: tab 0 has two, tab 1 one.
    void searchForAb();

    // The bar holds on to these models, so they must outlive m_host.
    std::unique_ptr<NoteWindowFixture> m_models;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host, and dangling once cleanup() has run until the next init() sets it again.
    FindBarView *m_bar = nullptr;
};

void TestFindBarView::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    // The search is already open when the bar is built, so a later open() in a test is a second
    // request.
    m_models->search.open();
    // In a window of its own, as the note window holds it.
    m_host = std::make_unique<QWidget>();
    m_bar = new FindBarView(m_models->models(), m_host.get());
    auto *layout = new QVBoxLayout(m_host.get());
    layout->setContentsMargins({});
    layout->addWidget(m_bar);
    m_host->resize(390, FindBarView::barHeight);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestFindBarView::cleanup()
{
    // The host goes first and takes the bar with it, while the models the bar uses are still
    // alive.
    m_host.reset();
    m_models.reset();
}

void TestFindBarView::searchForAb()
{
    const QList<QUuid> &tabs = m_models->store.tabIDs();
    m_models->search.setQuery(QStringLiteral("ab"));
    // Each hit is a tab, a position and a length. No current hit is passed, and the model then
    // stands on the first, as the counter's "1 of 3" shows.
    m_models->search.setMatches(
        { { tabs.at(0), 0, 2 }, { tabs.at(0), 5, 2 }, { tabs.at(1), 1, 2 } }, std::nullopt, false);
}

void TestFindBarView::everyKeystrokeWritesTheQuery()
{
    QSignalSpy queries(&m_models->search, &SearchModel::queryChanged);
    QTest::keyClicks(m_bar->field(), QStringLiteral("ca t"));
    // Four keys, the space among them, give four changes: the query is neither trimmed nor held
    // back until typing pauses.
    QCOMPARE(queries.count(), 4);
    QCOMPARE(m_models->search.query(), QStringLiteral("ca t"));
    // The model's query, emptied elsewhere, empties the field.
    m_models->search.close();
    QCOMPARE(m_bar->field()->text(), QString());
}

void TestFindBarView::theCounterFollowsTheHits()
{
    QCOMPARE(m_bar->field()->placeholderText(), QStringLiteral("Search all tabs"));
    QVERIFY(m_bar->counter()->isHidden());
    QVERIFY(!m_bar->nextButton()->isEnabled());

    // A query without hits shows the counter but leaves both step buttons disabled, as there is
    // nothing to step to. Close still works.
    m_models->search.setQuery(QStringLiteral("z"));
    QVERIFY(m_bar->counter()->isVisible());
    QCOMPARE(m_bar->counter()->text(), QStringLiteral("No matches"));
    QVERIFY(!m_bar->previousButton()->isEnabled());
    QVERIFY(!m_bar->nextButton()->isEnabled());
    QVERIFY(m_bar->closeButton()->isEnabled());

    searchForAb();
    // The first number is the current index plus one, so index 0 reads as 1. The tabs are those
    // with hits: three hits, but two tabs, since tab 0 has two of them.
    QCOMPARE(m_bar->counter()->text(), QStringLiteral("1 of 3 · 2 tabs"));
    QVERIFY(m_bar->previousButton()->isEnabled());
    QVERIFY(m_bar->nextButton()->isEnabled());
    QTest::mouseClick(m_bar->nextButton(), Qt::LeftButton);
    QCOMPARE(m_bar->counter()->text(), QStringLiteral("2 of 3 · 2 tabs"));
}

// Indexes run from 0 to 2, as searchForAb() sets three hits. Forward from 2 wraps to 0, and back
// from 0 wraps to 2. Enter is the key of the number pad and so comes with the keypad modifier,
// which must not stop it from stepping.
void TestFindBarView::returnSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("to");
    QTest::newRow("Return steps on") << 0 << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Enter steps on")
        << 1 << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2;
    QTest::newRow("Return on the last wraps")
        << 2 << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Shift+Return on the first wraps")
        << 0 << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2;
    QTest::newRow("Shift+Return steps back")
        << 2 << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
}

void TestFindBarView::returnSteps()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, to);
    searchForAb();
    m_models->search.setCurrentIndex(from);
    // Spied on only after the starting index is set, so the one jump counted below is that of the
    // key.
    QSignalSpy jumps(&m_models->search, &SearchModel::jumpRequested);
    QTest::keyClick(m_bar->field(), Qt::Key(key), modifiers);
    QCOMPARE(m_models->search.currentIndex(), to);
    QCOMPARE(jumps.count(), 1);
    // Return must step and leave the query as it was.
    QCOMPARE(m_bar->field()->text(), QStringLiteral("ab"));
}

void TestFindBarView::escapeAndTheCloseButtonAskToClose()
{
    // The bar only asks; nothing in this test answers the request, so the bar is still there for
    // the click that makes the second one.
    QSignalSpy closes(m_bar, &FindBarView::closeRequested);
    QTest::keyClick(m_bar->field(), Qt::Key_Escape);
    QCOMPARE(closes.count(), 1);
    QTest::mouseClick(m_bar->closeButton(), Qt::LeftButton);
    QCOMPARE(closes.count(), 2);
    QCOMPARE(m_bar->closeButton()->accessibleName(), QStringLiteral("Close search"));
    QCOMPARE(m_bar->previousButton()->accessibleName(), QStringLiteral("Previous match"));
    QCOMPARE(m_bar->nextButton()->accessibleName(), QStringLiteral("Next match"));
    // The tooltips add the keys.
    QCOMPARE(m_bar->closeButton()->toolTip(), QStringLiteral("Close search (Esc)"));
    QCOMPARE(m_bar->nextButton()->toolTip(), QStringLiteral("Next match (F3)"));
}

void TestFindBarView::aFocusRequestFocusesTheField()
{
    // Another window takes the activation first, so the field cannot simply have kept its focus
    // from init().
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    m_models->search.setQuery(QStringLiteral("old"));
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    m_models->search.open();
    QTRY_VERIFY(m_bar->field()->hasFocus());
    // A second Find selects the query, so typing replaces it.
    QCOMPARE(m_bar->field()->selectedText(), QStringLiteral("old"));
}

void TestFindBarView::theFieldGivesUpWidthBeforeTheCounter()
{
    const QList<QUuid> &tabs = m_models->store.tabIDs();
    QList<SearchMatch> many;
    // The hits are dealt out in turn over the fixture's tabs, so every tab has some and the
    // counter text becomes very long.
    for (int i = 0; i < 123456; ++i) {
        many.append({ tabs.at(i % tabs.size()), i, 1 });
    }
    m_models->search.setQuery(QStringLiteral("a"));
    m_models->search.setMatches(many, std::nullopt, false);
    // The last index, 123455, is shown as 123456, which gives both numbers their full six digits.
    m_models->search.setCurrentIndex(123455);
    for (const int width : { 390, 700 }) {
        m_host->resize(width, FindBarView::barHeight);
        // QRect::right() is the last pixel inside, hence the 1; the 8 is the gap to the edge. At a
        // width of 390 the button ends at 381.
        QTRY_COMPARE(m_bar->closeButton()->geometry().right(), width - 1 - 8);
        const QLabel *counter = m_bar->counter();
        QCOMPARE(counter->text(), QStringLiteral("123456 of 123456 · 8 tabs"));
        // The counter must have room for its whole text at both widths, so the field is the one
        // that shrinks.
        QTRY_VERIFY(counter->width() >= counter->fontMetrics().horizontalAdvance(counter->text()));
        QVERIFY(m_bar->field()->width() < width - counter->width());
    }
}

void TestFindBarView::stepButtonsDarkenUnderThePointer()
{
    searchForAb();
    SymbolButton *next = m_bar->nextButton();
    QCOMPARE(next->fillOpacity(), 0.06);
    QTest::mouseMove(next);
    // The fill may fade from one value to the other, so the test waits for the final one.
    QTRY_COMPARE(next->fillOpacity(), 0.10);
    QTest::mouseMove(m_bar->field());
    QTRY_COMPARE(next->fillOpacity(), 0.06);
}

void TestFindBarView::theRowSlidesOpenAndShut()
{
    // Hiding is waited for, because the row stays visible until it has slid shut. Showing makes it
    // visible at once, but still lower than its full height, which it reaches at the end of the
    // slide.
    m_bar->setShown(false);
    QTRY_VERIFY(m_bar->isHidden());
    m_bar->setShown(true);
    QVERIFY(m_bar->isVisible());
    QVERIFY(m_bar->height() < FindBarView::barHeight);
    QTRY_COMPARE(m_bar->height(), FindBarView::barHeight);
    // Instant motion, as in the other tests of the note window.
    Motion::setInstant(true);
    m_bar->setShown(false);
    // With instant motion there is no waiting: the row must be hidden as soon as setShown()
    // returns.
    QVERIFY(m_bar->isHidden());
    m_bar->setShown(true);
    QCOMPARE(m_bar->maximumHeight(), FindBarView::barHeight);
    // The setting is static and would otherwise carry over into whatever runs next in this
    // process.
    Motion::setInstant(false);
}

QTEST_MAIN(TestFindBarView)
#include "tst_findbarview.moc"
