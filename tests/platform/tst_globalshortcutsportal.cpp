/*
 * Drives GlobalShortcutsPortal over a private session bus and reads the fake backend's printed
 * lines to see what reached it. One test bed serves all cases, and cleanup() stops the frontend
 * after each, so each case begins with no portal on the bus. The backend keeps running once
 * started and its output piles up, so a later case must look only at what was added since it
 * began.
 */
#include "platform/globalshortcutsportal.h"
#include "portaltestbed.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <QRegularExpression>

#include <memory>

namespace {

// The backend's "BIND <session> toggle-notes trigger=<trigger> ..." lines, as session and trigger.
QList<std::pair<QString, QString>> bindings(const QString &backendOutput)
{
    // The trigger may be empty, hence \S*. MultilineOption lets ^ match at the start of each line,
    // not just of the whole output.
    static const QRegularExpression line(
        QStringLiteral("^BIND (\\S+) toggle-notes trigger=(\\S*) "),
        QRegularExpression::MultilineOption);
    QList<std::pair<QString, QString>> found;
    // Matches come in output order, so index 0 is the earliest binding.
    for (const QRegularExpressionMatch &match : line.globalMatch(backendOutput)) {
        found.append({ match.captured(1), match.captured(2) });
    }
    return found;
}

} // namespace

// Through the real portal frontend, in this order: no portal yet, a portal without the interface,
// a portal with our backend.
class TestGlobalShortcutsPortal final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void bindsNothingWithoutAPortal();
    void bindsNothingWhereThePortalLacksTheInterface();
    void bindsTheShortcutAndReportsItsPresses();
    void bindsAgainInANewSession();

private:
    // Created in initTestCase(), after the check for the frontend and before anything uses the
    // session bus.
    std::unique_ptr<PortalTestBed> m_bed;
};

void TestGlobalShortcutsPortal::initTestCase()
{
    // A failure in initTestCase() keeps the other cases from running.
    QVERIFY2(QFileInfo(QString::fromLatin1(PortalTestBed::frontend)).isExecutable(),
        "xdg-desktop-portal is missing: scripts/packages.sh installs it");
    m_bed = std::make_unique<PortalTestBed>();
    QVERIFY(m_bed->busRunning());
}

void TestGlobalShortcutsPortal::cleanup() { QVERIFY(m_bed->stopFrontend()); }

void TestGlobalShortcutsPortal::bindsTheShortcutAndReportsItsPresses()
{
    QVERIFY(m_bed->startWithBackend());
    GlobalShortcutsPortal portal;
    portal.bind(QStringLiteral("CTRL+ALT+k"));
    // Binding takes several D-Bus replies, so the wait has to run the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(portal.state(), GlobalShortcutsPortal::State::Bound, 10000);
    QVERIFY(portal.isBound());
    QVERIFY2(m_bed->backendOutput().contains(
                 QStringLiteral(" toggle-notes trigger=CTRL+ALT+k description=Show or hide notes")),
        qPrintable(m_bed->backendOutput()));

    // The spy must exist before the press, or the signal could go by unseen.
    QSignalSpy activated(&portal, &GlobalShortcutsPortal::activated);
    m_bed->pressShortcut();
    QVERIFY2(activated.wait(5000), qPrintable(m_bed->backendOutput()));
    // The backend sends Activated and Deactivated; only the first may show up here.
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toString(), QStringLiteral("test-token"));
}

// A session binds once: a new shortcut closes it and binds in a new one. One asked for while a
// binding is under way is bound after it.
void TestGlobalShortcutsPortal::bindsAgainInANewSession()
{
    QVERIFY(m_bed->startWithBackend());
    // Marks where this case's output starts, so that BIND lines of the previous case are not
    // counted.
    const qsizetype earlier = m_bed->backendOutput().size();
    const auto output = [this, earlier] { return m_bed->backendOutput().mid(earlier); };
    GlobalShortcutsPortal portal;
    portal.bind(QStringLiteral("CTRL+ALT+k"));
    portal.bind(QStringLiteral("CTRL+SHIFT+space"));
    // Waiting for the state alone could end after the first binding; two BIND lines show that the
    // second has reached the backend.
    QTRY_COMPARE_WITH_TIMEOUT(bindings(output()).size(), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(portal.state(), GlobalShortcutsPortal::State::Bound, 10000);
    const QString first = bindings(output()).at(0).first;
    QCOMPARE(bindings(output()).at(1).second, QStringLiteral("CTRL+SHIFT+space"));

    portal.bind(QStringLiteral("LOGO+k"));
    // bind() leaves Bound at once, so the wait below cannot be satisfied by the old binding.
    QCOMPARE(portal.state(), GlobalShortcutsPortal::State::Binding);
    QTRY_COMPARE_WITH_TIMEOUT(portal.state(), GlobalShortcutsPortal::State::Bound, 10000);
    const auto bound = bindings(output());
    QCOMPARE(bound.size(), 3);
    QCOMPARE(bound.at(2).second, QStringLiteral("LOGO+k"));
    QVERIFY(bound.at(2).first != bound.at(1).first);
    // Both replaced sessions must end. A CLOSE line may come after the new binding is reported,
    // hence the wait.
    for (const QString &closed : { first, bound.at(1).first }) {
        QTRY_VERIFY2_WITH_TIMEOUT(
            output().contains(QStringLiteral("CLOSE ") + closed), qPrintable(output()), 5000);
    }

    QSignalSpy activated(&portal, &GlobalShortcutsPortal::activated);
    m_bed->pressShortcut();
    QVERIFY2(activated.wait(5000), qPrintable(output()));
    // The backend presses the shortcut in every session it still holds, and only the newest is
    // left.
    QCOMPARE(activated.count(), 1);
}

void TestGlobalShortcutsPortal::bindsNothingWhereThePortalLacksTheInterface()
{
    QVERIFY(m_bed->startWithoutBackend());
    GlobalShortcutsPortal portal;
    portal.bind(QStringLiteral("CTRL+ALT+k"));
    // The frontend is running, but with no backend it does not offer GlobalShortcuts.
    QTRY_COMPARE_WITH_TIMEOUT(portal.state(), GlobalShortcutsPortal::State::Unavailable, 10000);
    QVERIFY(!portal.isBound());
}

void TestGlobalShortcutsPortal::bindsNothingWithoutAPortal()
{
    // Slots run in the order of their declarations, so this case comes first, before any frontend
    // was started.
    GlobalShortcutsPortal portal;
    portal.bind(QString());
    QTRY_COMPARE_WITH_TIMEOUT(portal.state(), GlobalShortcutsPortal::State::Unavailable, 10000);
}

QTEST_GUILESS_MAIN(TestGlobalShortcutsPortal)
#include "tst_globalshortcutsportal.moc"
