#include "app/appdelegate.h"

#include <QApplication>

int main(int argc, char *argv[])
{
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
