/*
 * Turns the command line into one action or one error, and answers what can be answered without
 * starting the program. The arguments from commandLineArguments go through parseCommandLine, and
 * its result belongs first to answerWithoutStarting, which prints and gives an exit status for
 * help, version and errors. When that returns empty, the action is set and instanceCommand
 * translates it for the running instance.
 */
#include "platform/commandline.h"

#include <QTextStream>

#include <cstdio>

namespace {

struct Option {
    QLatin1StringView name;
    CommandLineAction action;
};

// Two spellings may share an action, as -h and --help do; parseCommandLine compares actions and
// not names, so giving both is no conflict.
constexpr Option options[] = {
    { QLatin1StringView("--toggle"), CommandLineAction::Toggle },
    { QLatin1StringView("--show"), CommandLineAction::Show },
    { QLatin1StringView("--quit"), CommandLineAction::Quit },
    { QLatin1StringView("--help"), CommandLineAction::Help },
    { QLatin1StringView("-h"), CommandLineAction::Help },
    { QLatin1StringView("--version"), CommandLineAction::Version },
};

std::optional<CommandLineAction> actionFor(const QString &argument)
{
    for (const Option &option : options) {
        if (argument == option.name) {
            return option.action;
        }
    }
    return std::nullopt;
}

CommandLine failure(const QString &message) { return { std::nullopt, message }; }

// The text is never empty, which lets parseCommandLine use an empty firstError to mean that
// nothing went wrong. For example, --show=1 gives "option '--show' takes no value", while --foo=1
// is named whole as an unknown option.
QString describe(const QString &argument)
{
    if (argument.startsWith(QLatin1Char('-'))) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals > 0 && actionFor(argument.left(equals))) {
            return QStringLiteral("option '%1' takes no value").arg(argument.left(equals));
        }
        return QStringLiteral("unknown option '%1'").arg(argument);
    }
    return QStringLiteral("unexpected argument '%1'").arg(argument);
}

} // namespace

QStringList commandLineArguments(int argc, char *argv[])
{
    // Counting from 1 skips the program name, and an argc of 0 or 1 gives an empty list.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    std::optional<CommandLineAction> chosen;
    QString chosenArgument;
    QString firstError;
    bool help = false;
    bool version = false;
    for (const QString &argument : arguments) {
        const std::optional<CommandLineAction> action = actionFor(argument);
        if (!action) {
            // Only the first error is kept, but the loop goes on, because a --help further along
            // still overrides it.
            if (firstError.isEmpty()) {
                firstError = describe(argument);
            }
            continue;
        }
        help = help || *action == CommandLineAction::Help;
        version = version || *action == CommandLineAction::Version;
        // Repeating an action is allowed. With --toggle --show --quit the message names --toggle
        // and --show, the first pair that differs.
        if (chosen && *chosen != *action && firstError.isEmpty()) {
            firstError = QStringLiteral("options '%1' and '%2' cannot be combined")
                             .arg(chosenArgument, argument);
        }
        chosen = action;
        chosenArgument = argument;
    }
    if (help) {
        return { CommandLineAction::Help, {} };
    }
    // Errors come before the version, so --version --show is reported as a conflict and prints no
    // version.
    if (!firstError.isEmpty()) {
        return failure(firstError);
    }
    if (version) {
        return { CommandLineAction::Version, {} };
    }
    return { chosen.value_or(CommandLineAction::Start), {} };
}

QString helpText()
{
    return QStringLiteral("Usage: tovanel [OPTION]\n"
                          "Quick plain-text notes in the system tray.\n"
                          "\n"
                          "Without an option, starts Tovanel (or shows its notes if it already "
                          "runs).\n"
                          "\n"
                          "  --toggle    show or hide the notes panel (starts Tovanel if needed)\n"
                          "  --show      show the notes panel (starts Tovanel if needed)\n"
                          "  --quit      quit the running Tovanel\n"
                          "  -h, --help  show this help and exit\n"
                          "  --version   show the version and exit\n"
                          "\n"
                          "On Wayland, bind 'tovanel --toggle' to a shortcut in the desktop's "
                          "settings.\n"
                          "TOVANEL_DATA_DIR chooses the notes folder; each folder has its own "
                          "running Tovanel.\n");
}

// TOVANEL_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
QString versionText() { return QStringLiteral("tovanel " TOVANEL_VERSION "\n"); }

std::optional<int> answerWithoutStarting(const CommandLine &commandLine)
{
    // This test has to come before the switch, which reads the optional's value. The error goes to
    // stderr, so it does not mix with output piped from stdout.
    if (!commandLine.action) {
        QTextStream(stderr) << "tovanel: " << commandLine.error << '\n'
                            << "Try 'tovanel --help' for more information.\n";
        return 2;
    }
    switch (*commandLine.action) {
    case CommandLineAction::Help:
        QTextStream(stdout) << helpText();
        return 0;
    case CommandLineAction::Version:
        QTextStream(stdout) << versionText();
        return 0;
    default:
        return std::nullopt;
    }
}

// Help and Version would end up as Start here, so they have to be answered beforehand by
// answerWithoutStarting.
InstanceCommand instanceCommand(CommandLineAction action)
{
    switch (action) {
    case CommandLineAction::Toggle:
        return InstanceCommand::Toggle;
    case CommandLineAction::Show:
        return InstanceCommand::Show;
    case CommandLineAction::Quit:
        return InstanceCommand::Quit;
    default:
        return InstanceCommand::Start;
    }
}
