/*
 * Checks decideWindowKey(), which maps one key press and the state of the panel to a
 * WindowKeyAction. One table covers Escape and the arrows, a second covers keys that write, and a
 * last test covers the order in which Escape closes things. Each row fills a WindowKeyContext by
 * position, so the order of its fields matters here. NotHandled is the answer for a key that
 * should go on to whatever would normally receive it.
 */
#include "app/windowkeydecision.h"

#include <QtTest>

// Needed for the expected action to be a column in the tables below.
Q_DECLARE_METATYPE(WindowKeyAction)

class TestWindowKeyDecision : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decide_data();
    void decide();
    void typing_data();
    void typing();
    void escapeClosesThePaperPickerFirst();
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
    // Default-constructed flags are empty, which stands for no modifier held.
    const Qt::KeyboardModifiers none;
    QTest::newRow("escape closes the archive")
        << int(Qt::Key_Escape) << none << true << false << true << false << A::CloseArchive;
    // Escape ignores modifiers, and the open archive comes before an active search.
    QTest::newRow("escape closes the archive with modifiers and search")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << true << true << false << false << A::CloseArchive;
    QTest::newRow("escape with the archive closed goes on")
        << int(Qt::Key_Escape) << none << false << false << true << false << A::NotHandled;
    // Up leaves the editor only where the caret has nowhere further to go; the next row differs in
    // caretAtStart alone and leaves the key to the editor.
    QTest::newRow("up at the start leaves the editor")
        << int(Qt::Key_Up) << none << false << false << true << true << A::LeaveEditor;
    QTest::newRow("up elsewhere in the editor goes on")
        << int(Qt::Key_Up) << none << false << false << true << false << A::NotHandled;
    // The caret is at the start here as well, so it is the key that matters: of the arrows, only
    // Up leaves the editor.
    QTest::newRow("left in the editor goes on")
        << int(Qt::Key_Left) << none << false << false << true << true << A::NotHandled;
    QTest::newRow("down in the editor goes on")
        << int(Qt::Key_Down) << none << false << false << true << true << A::NotHandled;
    QTest::newRow("left outside the editor")
        << int(Qt::Key_Left) << none << false << false << false << false << A::SelectPreviousTab;
    QTest::newRow("right outside the editor")
        << int(Qt::Key_Right) << none << false << false << false << false << A::SelectNextTab;
    // Shift does not count as a command modifier for the arrows, while Ctrl and Alt in the next
    // rows stop the switch.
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
    // Qt sets KeypadModifier for keypad keys, and on macOS for the ordinary arrows too, so
    // treating it like Ctrl would stop tab switching there.
    QTest::newRow("keypad arrow counts")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << false
        << false << false << A::SelectNextTab;
    // The way back from Up at the start: Down returns to the editor, while Up has nothing above to
    // go to.
    QTest::newRow("down re-enters the editor")
        << int(Qt::Key_Down) << none << false << false << false << false << A::EnterEditorAtStart;
    QTest::newRow("up outside the editor goes on")
        << int(Qt::Key_Up) << none << false << false << false << false << A::NotHandled;
    // This table never says that a key produces text, which is why a letter is passed on. The same
    // key with producesText set goes into the editor in the typing table.
    QTest::newRow("a letter outside the editor goes on")
        << int(Qt::Key_A) << none << false << false << false << false << A::NotHandled;
    QTest::newRow("arrows are left alone while finding")
        << int(Qt::Key_Left) << none << false << true << false << false << A::NotHandled;
    // The same flags without the search give LeaveEditor, so an active search turns off Up as well
    // as the sideways arrows.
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
    // The fixed false is paperPickerOpen. The two fields after caretAtStart are left out and take
    // their defaults.
    QCOMPARE(decideWindowKey(
                 { key, modifiers, archiveOpen, false, searchActive, editorFocused, caretAtStart }),
        expected);
}

// A key that writes, pressed while the focus is nowhere (a tab chip was clicked).
void TestWindowKeyDecision::typing_data()
{
    // Two columns differ from the first table: whether the key yields text and whether some other
    // control has the focus.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("producesText");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("archiveOpen");
    QTest::addColumn<bool>("searchActive");
    QTest::addColumn<bool>("otherControlFocused");
    QTest::addColumn<WindowKeyAction>("expected");
    using A = WindowKeyAction;
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    QTest::newRow("a letter goes into the editor")
        << int(Qt::Key_A) << true << none << false << false << false << A::TypeIntoEditor;
    QTest::newRow("a capital") << int(Qt::Key_A) << true << shift << false << false << false
                               << A::TypeIntoEditor;
    QTest::newRow("space") << int(Qt::Key_Space) << true << none << false << false << false
                           << A::TypeIntoEditor;
    // Text from a dead key comes without a usable key code, so the decision has to rest on
    // producesText and not on the key.
    QTest::newRow("a dead key's character, keyed as unknown")
        << int(Qt::Key_unknown) << true << none << false << false << false << A::TypeIntoEditor;
    // Return, Backspace and Delete are marked as giving no text yet still edit, so they have to be
    // recognised by key.
    QTest::newRow("return") << int(Qt::Key_Return) << false << none << false << false << false
                            << A::TypeIntoEditor;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << false << none << false << false << false
                               << A::TypeIntoEditor;
    QTest::newRow("delete") << int(Qt::Key_Delete) << false << none << false << false << false
                            << A::TypeIntoEditor;
    // An active search stops the arrows but not writing, as long as the find field itself lacks
    // the focus.
    QTest::newRow("with the find bar open and nothing focused")
        << int(Qt::Key_A) << true << none << false << true << false << A::TypeIntoEditor;
    QTest::newRow("tab moves the focus instead")
        << int(Qt::Key_Tab) << false << none << false << false << false << A::NotHandled;
    // The key is marked as producing text, so it is the Ctrl modifier alone that keeps it out of
    // the editor.
    QTest::newRow("ctrl+letter is a command")
        << int(Qt::Key_A) << true << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false
        << false << A::NotHandled;
    // Space typically presses a focused button, so taking it for the editor would break keyboard
    // use of that control.
    QTest::newRow("another control keeps its keys")
        << int(Qt::Key_Space) << true << none << false << false << true << A::NotHandled;
    QTest::newRow("not into the archive")
        << int(Qt::Key_A) << true << none << true << false << false << A::NotHandled;
    QTest::newRow("arrows still switch tabs")
        << int(Qt::Key_Right) << false << none << false << false << false << A::SelectNextTab;
    // Differs from the row above only in otherControlFocused: a focused control may need the
    // arrows for itself.
    QTest::newRow("but not from a focused control")
        << int(Qt::Key_Right) << false << none << false << false << true << A::NotHandled;
}

void TestWindowKeyDecision::typing()
{
    QFETCH(int, key);
    QFETCH(bool, producesText);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, archiveOpen);
    QFETCH(bool, searchActive);
    QFETCH(bool, otherControlFocused);
    QFETCH(WindowKeyAction, expected);
    // The two values after searchActive are editorFocused and caretAtStart, both false, since this
    // is about keys pressed outside the editor.
    QCOMPARE(decideWindowKey({ key, modifiers, archiveOpen, false, searchActive, false, false,
                 producesText, otherControlFocused }),
        expected);
}

void TestWindowKeyDecision::escapeClosesThePaperPickerFirst()
{
    // The third value opens the archive and the fourth the paper picker, so both are open and one
    // Escape must choose.
    WindowKeyContext context { Qt::Key_Escape, {}, true, true };
    QCOMPARE(decideWindowKey(context), WindowKeyAction::ClosePaperPicker);
    // Only this flag changes, so the second Escape falls through to the archive.
    context.paperPickerOpen = false;
    QCOMPARE(decideWindowKey(context), WindowKeyAction::CloseArchive);
    // With just the picker open, a key other than Escape is passed on, which leaves Space to the
    // picker.
    context = { Qt::Key_Space, {}, false, true };
    QCOMPARE(decideWindowKey(context), WindowKeyAction::NotHandled);
}

QTEST_GUILESS_MAIN(TestWindowKeyDecision)
#include "tst_windowkeydecision.moc"
