/*
 * Sends key presses to a plain widget that the commands are attached to, and reads the effect from
 * the fixture's store and search. This covers the whole path from key to model, with no note
 * window involved.
 */
#include "app/appcommands.h"
#include "support/notewindowfixture.h"

#include <QAction>
#include <QWidget>
#include <QtTest>

// The commands' keys, pressed in a window they are attached to.
class TestAppCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void textSizeKeys_data();
    void textSizeKeys();
    void standardKeysReachTheirCommands();

private:
    std::unique_ptr<NoteWindowFixture> m_models;
    std::unique_ptr<AppCommands> m_commands;
    std::unique_ptr<QWidget> m_window;
};

void TestAppCommands::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    // The commands get pointers into the fixture, so it has to outlive them.
    m_commands
        = std::make_unique<AppCommands>(&m_models->store, &m_models->search, &m_models->archive);
    m_window = std::make_unique<QWidget>();
    m_commands->attachTo(m_window.get());
    m_window->show();
    // Window shortcuts fire only in an active window. If this check fails in init(), QtTest skips
    // the test function, so no key is sent too early.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestAppCommands::cleanup()
{
    // Window, commands, models: each goes before what it was built on.
    m_window.reset();
    m_commands.reset();
    m_models.reset();
}

void TestAppCommands::textSizeKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("expected"); // from the default 15
    QTest::newRow("ctrl+plus") << int(Qt::Key_Plus) << 16.0;
    QTest::newRow("ctrl+equal, plus without shift") << int(Qt::Key_Equal) << 16.0;
    QTest::newRow("ctrl+minus") << int(Qt::Key_Minus) << 14.0;
}

void TestAppCommands::textSizeKeys()
{
    QFETCH(int, key);
    QFETCH(double, expected);
    QTest::keyClick(m_window.get(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(m_models->store.activeTextSize(), expected);
    // The size was just changed, so the reset has something to undo. Each row gets a new fixture
    // and so starts from the default again.
    QTest::keyClick(m_window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_models->store.activeTextSize(), TabsStore::defaultTextSize);
}

void TestAppCommands::standardKeysReachTheirCommands()
{
    const qsizetype tabs = m_models->store.tabIDs().size();
    // The standard key is looked up for the platform, so the test names the command and not the
    // keys.
    QTest::keySequence(m_window.get(), QKeySequence(QKeySequence::AddTab));
    QCOMPARE(m_models->store.tabIDs().size(), tabs + 1);
    QTest::keySequence(m_window.get(), QKeySequence(QKeySequence::Find));
    QVERIFY(m_models->search.isActive());
    // Every key is bound once: Qt drops an ambiguous shortcut without a word.
    QList<QKeySequence> seen;
    // Walks the full shortcut list of each action, alternatives included, and compares across
    // actions. A key listed twice fails with its name as the message.
    for (const QAction *action : m_commands->actions()) {
        for (const QKeySequence &keys : action->shortcuts()) {
            QVERIFY2(!seen.contains(keys), qPrintable(keys.toString()));
            seen.append(keys);
        }
    }
}

QTEST_MAIN(TestAppCommands)
#include "tst_appcommands.moc"
