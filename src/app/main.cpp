#include "app/appdelegate.h"
#include "platform/commandline.h"
#include "platform/displaycheck.h"
#include "platform/quitsignals.h"
#include "platform/singleinstance.h"
#include "store/datadirectory.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "tovanel: " << message << '\n';
    return 1;
}

void carryOut(AppDelegate &delegate, const InstanceRequest &request)
{
    // Qt's Wayland backend hands this token to the compositor with the next activation.
    if (!request.activationToken.isEmpty() && QGuiApplication::platformName() == u"wayland") {
        qputenv("XDG_ACTIVATION_TOKEN", request.activationToken.toUtf8());
    }
    switch (request.command) {
    case InstanceCommand::Start:
        break;
    case InstanceCommand::Toggle:
        delegate.toggleFromHotkey();
        break;
    case InstanceCommand::Show:
        delegate.showPanel();
        break;
    case InstanceCommand::Quit:
        delegate.quit();
        break;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine commandLine = parseCommandLine(commandLineArguments(argc, argv));
    if (const std::optional<int> status = answerWithoutStarting(commandLine)) {
        return *status;
    }
    const InstanceRequest request { instanceCommand(*commandLine.action),
        activationTokenFromEnvironment() };
    SingleInstance instance(DataDirectory::resolve());
    switch (instance.forward(request)) {
    case ForwardResult::Delivered:
        return 0;
    case ForwardResult::NoAnswer:
        return fail(QStringLiteral("Tovanel is running but does not answer"));
    case ForwardResult::NotRunning:
        break;
    }
    if (request.command == InstanceCommand::Quit) {
        return 0;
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
    switch (instance.claim(request)) {
    case SingleInstance::Claim::Forwarded:
        return 0;
    case SingleInstance::Claim::Failed:
        return fail(instance.errorString());
    case SingleInstance::Claim::Primary:
        break;
    }
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::received, &app, &QCoreApplication::quit);

    AppDelegate delegate;
    delegate.start();
    QObject::connect(&instance, &SingleInstance::requestReceived, &delegate,
        [&delegate](const InstanceRequest &received) { carryOut(delegate, received); });
    if (request.command != InstanceCommand::Start) {
        carryOut(delegate, request);
    }
    return app.exec();
}
