#include "app/appdelegate.h"
#include "platform/commandline.h"
#include "platform/displaycheck.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const CommandLine commandLine = parseCommandLine(commandLineArguments(argc, argv));
    if (const std::optional<int> status = answerWithoutStarting(commandLine)) {
        return *status;
    }
    if (const std::optional<int> status = reportMissingDisplay()) {
        return *status;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovanel"));
    QApplication::setApplicationVersion(QStringLiteral(TOVANEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tovanel"));
    // The notes live in the tray: closing a panel never ends the run.
    QApplication::setQuitOnLastWindowClosed(false);

    AppDelegate delegate;
    delegate.start();
    return app.exec();
}
