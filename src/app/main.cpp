#include "app/appshell.h"
#include "app/launch.h"
#include "app/translations.h"
#include "platform/activationtoken.h"
#include "store/datadirectory.h"
#include "store/folderlisting.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Launch launch(argc, argv);
    if (const std::optional<int> status = launch.finishBeforeStart()) {
        return *status;
    }
    // Listed while Qt brings up the display; the store takes the names when it loads.
    FolderListing::startAhead(DataDirectory::notesFolder(DataDirectory::resolve()));
    QApplication app(argc, argv);
    activateOnlyOnRequest();
    // The program's name, the same in every language (untranslated).
    QApplication::setApplicationName(QStringLiteral("Tovanel"));
    QApplication::setApplicationVersion(QStringLiteral(TOVANEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(TOVANEL_APP_ID));
    installTranslations(app);
    // The notes live in the tray: closing a panel never ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    if (const std::optional<int> status = launch.claimDataDirectory()) {
        return *status;
    }
    AppShell shell;
    shell.start();
    launch.serve(shell);
    const int status = app.exec();
    return status != 0 ? status : shell.exitStatus();
}
