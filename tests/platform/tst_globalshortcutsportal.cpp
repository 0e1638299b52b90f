#include "platform/globalshortcutsportal.h"
#include "portaltestbed.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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

private:
    std::unique_ptr<PortalTestBed> m_bed;
};

void TestGlobalShortcutsPortal::initTestCase()
{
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
    QTRY_COMPARE_WITH_TIMEOUT(portal.state(), GlobalShortcutsPortal::State::Bound, 10000);
    QVERIFY(portal.isBound());
    QVERIFY2(m_bed->backendOutput().contains(
                 QStringLiteral(" toggle-notes trigger=CTRL+ALT+k description=Show or hide notes")),
        qPrintable(m_bed->backendOutput()));

    QSignalSpy activated(&portal, &GlobalShortcutsPortal::activated);
    m_bed->pressShortcut();
    QVERIFY2(activated.wait(5000), qPrintable(m_bed->backendOutput()));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toString(), QStringLiteral("test-token"));
}

void TestGlobalShortcutsPortal::bindsNothingWhereThePortalLacksTheInterface()
{
    QVERIFY(m_bed->startWithoutBackend());
    GlobalShortcutsPortal portal;
    portal.bind(QStringLiteral("CTRL+ALT+k"));
    QTRY_COMPARE_WITH_TIMEOUT(portal.state(), GlobalShortcutsPortal::State::Unavailable, 10000);
    QVERIFY(!portal.isBound());
}

void TestGlobalShortcutsPortal::bindsNothingWithoutAPortal()
{
    GlobalShortcutsPortal portal;
    portal.bind(QString());
    QTRY_COMPARE_WITH_TIMEOUT(portal.state(), GlobalShortcutsPortal::State::Unavailable, 10000);
}

QTEST_GUILESS_MAIN(TestGlobalShortcutsPortal)
#include "tst_globalshortcutsportal.moc"
