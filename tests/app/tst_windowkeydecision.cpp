#include "app/windowkeydecision.h"

#include <QtTest>

Q_DECLARE_METATYPE(WindowKeyAction)

class TestWindowKeyDecision : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decide_data();
    void decide();
};

void TestWindowKeyDecision::decide_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("archiveOpen");
    QTest::addColumn<bool>("searchActive");
    QTest::addColumn<bool>("editorFocused");
    QTest::addColumn<bool>("caretAtStart");
    QTest::addColumn<WindowKeyAction>("expected");
    using A = WindowKeyAction;
    const Qt::KeyboardModifiers none;
    QTest::newRow("escape closes the archive")
        << int(Qt::Key_Escape) << none << true << false << true << false << A::CloseArchive;
    QTest::newRow("escape closes the archive with modifiers and search")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << true << true << false << false << A::CloseArchive;
    QTest::newRow("escape with the archive closed goes on")
        << int(Qt::Key_Escape) << none << false << false << true << false << A::NotHandled;
    QTest::newRow("up at the start leaves the editor")
        << int(Qt::Key_Up) << none << false << false << true << true << A::LeaveEditor;
    QTest::newRow("up elsewhere in the editor goes on")
        << int(Qt::Key_Up) << none << false << false << true << false << A::NotHandled;
    QTest::newRow("left in the editor goes on")
        << int(Qt::Key_Left) << none << false << false << true << true << A::NotHandled;
    QTest::newRow("down in the editor goes on")
        << int(Qt::Key_Down) << none << false << false << true << true << A::NotHandled;
    QTest::newRow("left outside the editor")
        << int(Qt::Key_Left) << none << false << false << false << false << A::SelectPreviousTab;
    QTest::newRow("right outside the editor")
        << int(Qt::Key_Right) << none << false << false << false << false << A::SelectNextTab;
    QTest::newRow("shift left still switches")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << false << false
        << false << A::SelectPreviousTab;
    QTest::newRow("ctrl left does not switch")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false
        << false << false << A::NotHandled;
    QTest::newRow("alt right does not switch")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::AltModifier) << false << false << false
        << false << A::NotHandled;
    QTest::newRow("meta up at the start stays in the editor")
        << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::MetaModifier) << false << false << true
        << true << A::NotHandled;
    QTest::newRow("keypad arrow counts")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << false
        << false << false << A::SelectNextTab;
    QTest::newRow("down re-enters the editor")
        << int(Qt::Key_Down) << none << false << false << false << false << A::EnterEditorAtStart;
    QTest::newRow("up outside the editor goes on")
        << int(Qt::Key_Up) << none << false << false << false << false << A::NotHandled;
    QTest::newRow("a letter outside the editor goes on")
        << int(Qt::Key_A) << none << false << false << false << false << A::NotHandled;
    QTest::newRow("arrows are left alone while finding")
        << int(Qt::Key_Left) << none << false << true << false << false << A::NotHandled;
    QTest::newRow("up at the start while finding")
        << int(Qt::Key_Up) << none << false << true << true << true << A::NotHandled;
    QTest::newRow("arrows are left alone with the archive open")
        << int(Qt::Key_Right) << none << true << false << false << false << A::NotHandled;
}

void TestWindowKeyDecision::decide()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, archiveOpen);
    QFETCH(bool, searchActive);
    QFETCH(bool, editorFocused);
    QFETCH(bool, caretAtStart);
    QFETCH(WindowKeyAction, expected);
    QCOMPARE(
        decideWindowKey({ key, modifiers, archiveOpen, searchActive, editorFocused, caretAtStart }),
        expected);
}

QTEST_GUILESS_MAIN(TestWindowKeyDecision)
#include "tst_windowkeydecision.moc"
