#include "store/tabsstore.h"
#include "views/contentview.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

class TestContentView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void typingWritesTheActiveNote();
    void editInOnePresentationShowsInTheOther();
    void switchingTabsShowsThatNote();
    void textSizeFollowsTheTab();
    void focusRequestFocusesTheEditor();
    void caretAtStart();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TabsStore> m_store;
};

void TestContentView::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<TabsStore>(m_dir->path());
}

void TestContentView::cleanup()
{
    m_store.reset();
    m_dir.reset();
}

void TestContentView::typingWritesTheActiveNote()
{
    ContentView view(m_store.get(), false);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTRY_VERIFY(view.editor()->hasFocus());
    QTest::keyClicks(view.editor(), QStringLiteral("milk, eggs"));
    QCOMPARE(m_store->activeText(), QStringLiteral("milk, eggs"));
}

void TestContentView::editInOnePresentationShowsInTheOther()
{
    ContentView popover(m_store.get(), false);
    ContentView detached(m_store.get(), true);
    popover.show();
    detached.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detached));
    QTest::keyClicks(popover.editor(), QStringLiteral("shared"));
    QCOMPARE(detached.editor()->toPlainText(), QStringLiteral("shared"));

    // A hidden view catches up when it is shown again.
    detached.hide();
    QTest::keyClicks(popover.editor(), QStringLiteral(" note"));
    detached.show();
    QCOMPARE(detached.editor()->toPlainText(), QStringLiteral("shared note"));
}

void TestContentView::switchingTabsShowsThatNote()
{
    ContentView view(m_store.get(), true);
    view.show();
    m_store->setActiveText(QStringLiteral("first"));
    QCOMPARE(view.editor()->toPlainText(), QStringLiteral("first"));
    m_store->selectTab(1);
    QCOMPARE(view.editor()->toPlainText(), QString());
    m_store->setActiveText(QStringLiteral("second"));
    m_store->selectTab(0);
    QCOMPARE(view.editor()->toPlainText(), QStringLiteral("first"));
}

void TestContentView::textSizeFollowsTheTab()
{
    ContentView view(m_store.get(), false);
    QCOMPARE(view.editor()->font().pixelSize(), 15);
    m_store->adjustActiveTextSize(+3);
    QCOMPARE(view.editor()->font().pixelSize(), 18);
    m_store->selectTab(1);
    QCOMPARE(view.editor()->font().pixelSize(), 15);
}

void TestContentView::focusRequestFocusesTheEditor()
{
    ContentView view(m_store.get(), false);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.editor()->clearFocus();
    QVERIFY(!view.editor()->hasFocus());
    m_store->requestEditorFocus();
    QVERIFY(view.editor()->hasFocus());
}

void TestContentView::caretAtStart()
{
    ContentView view(m_store.get(), false);
    view.show();
    m_store->setActiveText(QStringLiteral("abc"));
    QVERIFY(view.isCaretAtStart());
    QTextCursor cursor = view.editor()->textCursor();
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    view.editor()->setTextCursor(cursor);
    QVERIFY(!view.isCaretAtStart()); // a selection starting at 0 is not the caret at the start
    cursor.movePosition(QTextCursor::End);
    view.editor()->setTextCursor(cursor);
    view.focusEditorAtStart();
    QVERIFY(view.isCaretAtStart());
}

QTEST_MAIN(TestContentView)
#include "tst_contentview.moc"
