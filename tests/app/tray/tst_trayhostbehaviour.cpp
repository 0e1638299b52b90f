/*
 * Checks two decisions made from the tray host's process name: whether a click there shows the
 * menu, and whether the host recolours an icon given by name. For the menu, the desktop's name is
 * the fallback when the process is unknown.
 */
#include "app/tray/trayhostbehaviour.h"

#include <QTest>

class TestTrayHostBehaviour final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuOnClick_data();
    void menuOnClick();
    void recoloursNamedIcon();
};

void TestTrayHostBehaviour::menuOnClick_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<bool>("menuOnClick");
    QTest::newRow("GNOME Shell's extension") << "gnome-shell" << "GNOME" << true;
    // The name is cut to 15 characters, the length that Linux keeps for a process name, so a
    // comparison with the full name would not match.
    QTest::newRow("Ubuntu's indicator service")
        << "indicator-appli" << "ubuntu:GNOME" << true;
    QTest::newRow("Plasma") << "plasmashell" << "KDE" << false;
    QTest::newRow("kded on Plasma") << "kded5" << "KDE" << false;
    QTest::newRow("waybar") << "waybar" << "sway" << false;
    // Another host on a GNOME session is asked by what it is, not by the desktop.
    QTest::newRow("xfce4-panel under a GNOME session") << "xfce4-panel" << "GNOME" << false;
    // An empty process name leaves the decision to the desktop, which may be a colon-separated
    // list; here GNOME is its second entry.
    QTest::newRow("process unknown, Ubuntu GNOME") << "" << "ubuntu:GNOME" << true;
    QTest::newRow("process unknown, Unity") << "" << "Unity:Unity7" << true;
    QTest::newRow("process unknown, XFCE") << "" << "XFCE" << false;
    QTest::newRow("process unknown, no desktop") << "" << "" << false;
}

void TestTrayHostBehaviour::menuOnClick()
{
    QFETCH(QString, process);
    QFETCH(QString, desktop);
    QFETCH(bool, menuOnClick);
    QCOMPARE(hostShowsMenuOnClick(process, desktop), menuOnClick);
}

void TestTrayHostBehaviour::recoloursNamedIcon()
{
    QVERIFY(!hostRecoloursNamedIcon(QStringLiteral("waybar")));
    // The empty name stands for an unknown host, which counts as one that recolours.
    for (const char *host : { "gnome-shell", "plasmashell", "xfce4-panel", "" }) {
        QVERIFY2(hostRecoloursNamedIcon(QString::fromLatin1(host)), host);
    }
}

QTEST_GUILESS_MAIN(TestTrayHostBehaviour)
#include "tst_trayhostbehaviour.moc"
