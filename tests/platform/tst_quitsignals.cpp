/*
 * Checks that a Unix signal raised in this process comes out as a Qt signal from the event loop,
 * and that the earlier handler is back once the QuitSignals object is gone. Handlers belong to the
 * whole process, so each test keeps its object in a local scope.
 */
#include "platform/quitsignals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>

class TestQuitSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arrivesInTheEventLoop_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void arrivesInTheEventLoop()
    {
        QFETCH(int, signalNumber);
        // It has to exist before raise(), since the default action of these three signals ends the
        // process.
        QuitSignals quitSignals;
        QSignalSpy received(&quitSignals, &QuitSignals::received);
        QCOMPARE(::raise(signalNumber), 0);
        // raise() returns after the handler has run, so a count of 0 shows that the handler itself
        // emits nothing.
        QCOMPARE(received.size(), 0);
        QVERIFY(received.wait());
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
    }

    void endsTheEventLoop()
    {
        QuitSignals quitSignals;
        connect(&quitSignals, &QuitSignals::received, qApp, &QCoreApplication::quit);
        // The timer fires once exec() is running; a quit() before that would have no effect.
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void restoresThePreviousHandler()
    {
        ::signal(SIGHUP, SIG_IGN);
        {
            QuitSignals quitSignals;
        }
        struct sigaction current { };
        ::sigaction(SIGHUP, nullptr, &current);
        // The null argument above asks for the handler without changing it.
        QVERIFY(current.sa_handler == SIG_IGN);
        ::signal(SIGHUP, SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quitsignals.moc"
