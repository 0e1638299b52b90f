#pragma once

#include "platform/instanceprotocol.h"

#include <QString>
#include <QStringList>

#include <optional>

// What one run of the tovanel executable was asked to do.
enum class CommandLineAction {
    Start, // no option: start, or bring the running Tovanel's notes to the front
    Toggle,
    Show,
    Quit,
    Help,
    Version,
};

// The result of reading the arguments: an action, or a one-line error for the user.
struct CommandLine {
    std::optional<CommandLineAction> action;
    QString error; // set exactly when action is empty

    friend bool operator==(const CommandLine &, const CommandLine &) = default;
};

// The arguments as the user typed them, without the program name.
QStringList commandLineArguments(int argc, char *argv[]);

// --help (or -h) wins over everything else so a user can always get help; --version comes next.
// Anything unknown, a stray argument or two different actions is an error.
CommandLine parseCommandLine(const QStringList &arguments);

QString helpText();
QString versionText();

// Prints help, the version or the error and gives the exit status (0, or 2 for an error); empty
// when the action needs the program itself (start, toggle, show, quit).
std::optional<int> answerWithoutStarting(const CommandLine &commandLine);

// What a start, toggle, show or quit asks of the running instance.
InstanceCommand instanceCommand(CommandLineAction action);
