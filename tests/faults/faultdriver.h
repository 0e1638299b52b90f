#pragma once

#include <QProcess>
#include <QtTest>

// Runs the save driver (savedriver.cpp) and fails the test, killing the driver, if it has not
// finished after timeoutMs: a hang is a failure here, not a stuck test run.
namespace FaultDriver {

struct Run {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

inline Run run(const QStringList &arguments, int timeoutMs = 10000)
{
    QProcess driver;
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QStringLiteral(FAULT_SAVE_DRIVER), arguments);
    if (!driver.waitForStarted()) {
        return {};
    }
    const bool finished = driver.waitForFinished(timeoutMs);
    if (!finished) {
        driver.kill();
        driver.waitForFinished();
    }
    return { finished, driver.exitCode(), QString::fromUtf8(driver.readAllStandardOutput()) };
}

} // namespace FaultDriver
