#include "app/windows/floatingonmap.h"

#include <QTest>
#include <QWidget>

// A tiling compositor decides when the window is mapped: the size must be fixed then, and only
// then, so the user can still resize the window afterwards.
class TestFloatingOnMap final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizeIsFixedFromShowUntilPainted();
};

void TestFloatingOnMap::sizeIsFixedFromShowUntilPainted()
{
    QWidget window;
    window.setMinimumSize(390, 220);
    window.resize(400, 460);
    new FloatingOnMap(&window);

    for (int show = 0; show < 2; ++show) {
        window.show();
        QCOMPARE(window.minimumSize(), QSize(400, 460));
        QCOMPARE(window.maximumSize(), QSize(400, 460));
        QTRY_COMPARE(window.minimumSize(), QSize(390, 220));
        QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        window.hide();
    }
}

QTEST_MAIN(TestFloatingOnMap)
#include "tst_floatingonmap.moc"
