/*
 * Takes a started process from its command line to a running shell in three steps that must run in
 * this order: finishBeforeStart, claimDataDirectory, serve. In the first two a returned number
 * ends the process with that status, while an empty optional means carry on. All three work on the
 * one m_request built from the command line, and m_instance is created in the first step, so the
 * later ones use it unchecked.
 */
#include "app/launch.h"

#include "app/appshell.h"
#include "platform/activationtoken.h"
#include "platform/commandline.h"
#include "platform/displaycheck.h"
#include "platform/openfilelimit.h"
#include "store/datadirectory.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "tovanel: " << message << '\n';
    return 1;
}

void carryOut(AppShell &shell, const InstanceRequest &request)
{
    // Adopted before the switch, so the token is in place by the time a window is shown.
    adoptActivationToken(request.activationToken);
    switch (request.command) {
    case InstanceCommand::Toggle:
        shell.toggleFromHotkey();
        break;
    // Starting Tovanel again, from the menu say, is asking for the notes.
    case InstanceCommand::Start:
    case InstanceCommand::Show:
        shell.showPanel();
        break;
    case InstanceCommand::Quit:
        shell.quit();
        break;
    }
}

} // namespace

Launch::Launch(int argc, char *argv[])
{
    const CommandLine commandLine = parseCommandLine(commandLineArguments(argc, argv));
    m_answer = answerWithoutStarting(commandLine);
    if (!m_answer) {
        m_request = { instanceCommand(*commandLine.action), 
            QString::fromLocal8Bit(activationTokenFromEnvironment()) };
    }
}

std::optional<int> Launch::finishBeforeStart()
{
    if (m_answer) {
        return m_answer;
    }
    m_instance.emplace(DataDirectory::resolve());
    switch (m_instance->forward(m_request)) {
    case ForwardResult::Delivered:
        return 0;
    case ForwardResult::NoAnswer:
        // Said before the application object, and so any catalog, exists (untranslated).
        return fail(QStringLiteral("Tovanel is running but does not answer"));
    case ForwardResult::NotRunning:
        break;
    }
    // Nothing is running, so a quit has already got what it asked for and succeeds even without a
    // display.
    if (m_request.command == InstanceCommand::Quit) {
        return 0;
    }
    return reportMissingDisplay();
}

std::optional<int> Launch::claimDataDirectory()
{
    raiseOpenFileLimit();
    // Another process may have claimed the directory since forward() found none, so the request
    // can still be handed over here.
    switch (m_instance->claim(m_request)) {
    case SingleInstance::Claim::Forwarded:
        return 0;
    case SingleInstance::Claim::Failed:
        return fail(m_instance->errorString());
    case SingleInstance::Claim::Primary:
        break;
    }
    m_quitSignals.emplace();
    QObject::connect(&*m_quitSignals, &QuitSignals::received, qApp, &QCoreApplication::quit);
    return std::nullopt;
}

void Launch::serve(AppShell &shell)
{
    QObject::connect(&*m_instance, &SingleInstance::requestReceived, &shell,
        [&shell](const InstanceRequest &received) { carryOut(shell, received); });
    // A plain Start opens nothing by itself; the same command from a later process shows the panel
    // through carryOut.
    if (m_request.command != InstanceCommand::Start) {
        carryOut(shell, m_request);
    }
}
