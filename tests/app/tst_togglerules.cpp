/*
 * Checks three pure functions that turn the state of the two panels into one ToggleAction: for a
 * tray click, for the hotkey and for a plain request to show. Each has a table of states and
 * expected actions, with columns declared by addStateColumns() and read back by fetchedState(). No
 * window is made, so a row is nothing but four flags and an answer.
 */
#include "app/togglerules.h"

#include <QtTest>

// Lets the enum be a column of the test tables, which store values by their metatype.
Q_DECLARE_METATYPE(ToggleAction)

class TestToggleRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trayClick_data();
    void trayClick();
    void hotkey_data();
    void hotkey();
    void show_data();
    void show();

private:
    static void addStateColumns();
    static PresentationState fetchedState();
};

// Rows are streamed in this order: the four state flags, then the expected action. Reordering the
// columns silently changes what every row means, as the flags are all bool.
void TestToggleRules::addStateColumns()
{
    QTest::addColumn<bool>("detachedVisible");
    QTest::addColumn<bool>("detachedIsActive");
    QTest::addColumn<bool>("popoverShown");
    QTest::addColumn<bool>("popoverOffscreen");
    QTest::addColumn<ToggleAction>("expected");
}

// QFETCH looks up the current row by column name and type, so the variable names have to match the
// columns. The braces then fill PresentationState by position.
PresentationState TestToggleRules::fetchedState()
{
    QFETCH(bool, detachedVisible);
    QFETCH(bool, detachedIsActive);
    QFETCH(bool, popoverShown);
    QFETCH(bool, popoverOffscreen);
    return { detachedVisible, detachedIsActive, popoverShown, popoverOffscreen };
}

void TestToggleRules::trayClick_data()
{
    addStateColumns();
    QTest::newRow("everything closed")
        << false << false << false << false << ToggleAction::ShowPopover;
    QTest::newRow("detached behind others is raised")
        << true << false << false << false << ToggleAction::RaiseDetached;
    // Being active makes no difference to a tray click, whereas the hotkey table hides the window
    // for the same flags.
    QTest::newRow("detached in front is not hidden")
        << true << true << false << false << ToggleAction::RaiseDetached;
    QTest::newRow("detached wins over a shown popover")
        << true << false << true << false << ToggleAction::RaiseDetached;
    QTest::newRow("popover shown") << false << false << true << false << ToggleAction::ClosePopover;
    // Closing a popover nobody can see would look like a dead click, so the off-screen flag turns
    // closing into reopening.
    QTest::newRow("popover off screen reopens")
        << false << false << true << true << ToggleAction::ReopenPopover;
}

void TestToggleRules::trayClick()
{
    QFETCH(ToggleAction, expected);
    QCOMPARE(trayClickAction(fetchedState()), expected);
}

void TestToggleRules::hotkey_data()
{
    addStateColumns();
    QTest::newRow("everything closed opens and focuses")
        << false << false << false << false << ToggleAction::ShowPopoverAndFocusEditor;
    QTest::newRow("detached active hides")
        << true << true << false << false << ToggleAction::HideDetached;
    QTest::newRow("detached visible but inactive comes forward")
        << true << false << false << false << ToggleAction::RaiseDetachedAndFocusEditor;
    QTest::newRow("popover shown closes without focusing")
        << false << false << true << false << ToggleAction::ClosePopover;
    // Here the off-screen flag changes nothing, unlike in the tray table.
    QTest::newRow("popover off screen still closes")
        << false << false << true << true << ToggleAction::ClosePopover;
    // With both panels showing, the detached window is dealt with first and the popover's flag is
    // not what decides.
    QTest::newRow("detached wins over a shown popover")
        << true << false << true << false << ToggleAction::RaiseDetachedAndFocusEditor;
}

void TestToggleRules::hotkey()
{
    QFETCH(ToggleAction, expected);
    QCOMPARE(hotkeyAction(fetchedState()), expected);
}

void TestToggleRules::show_data()
{
    addStateColumns();
    QTest::newRow("everything closed opens and focuses")
        << false << false << false << false << ToggleAction::ShowPopoverAndFocusEditor;
    // Showing never hides or closes: a panel already in view is left alone, where the hotkey would
    // put it away.
    QTest::newRow("detached active stays")
        << true << true << false << false << ToggleAction::LeaveAsIs;
    QTest::newRow("detached behind others comes forward")
        << true << false << false << false << ToggleAction::RaiseDetachedAndFocusEditor;
    QTest::newRow("popover shown stays")
        << false << false << true << false << ToggleAction::LeaveAsIs;
    QTest::newRow("popover off screen reopens")
        << false << false << true << true << ToggleAction::ReopenPopover;
}

void TestToggleRules::show()
{
    QFETCH(ToggleAction, expected);
    QCOMPARE(showAction(fetchedState()), expected);
}

// The rules need no widgets, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestToggleRules)
#include "tst_togglerules.moc"
