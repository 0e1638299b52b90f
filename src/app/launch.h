#pragma once

#include "platform/instanceprotocol.h"
#include "platform/quitsignals.h"
#include "platform/singleinstance.h"

#include <optional>

class AppShell;

// What a started process does around the application object. Before it: answer the command line,
// hand the request to a running Tovanel, make sure there is a display. After it: claim the data
// directory and end the run on SIGTERM, SIGINT and SIGHUP through the normal quit. Once the
// shell has started: carry out later processes' requests and this process's own.
class Launch final {
public:
    Launch(int argc, char *argv[]);

    // The exit status when this process is done before any window exists.
    [[nodiscard]] std::optional<int> finishBeforeStart();
    // Needs the application object; the exit status when another process runs the notes.
    [[nodiscard]] std::optional<int> claimDataDirectory();
    void serve(AppShell &shell);

private:
    std::optional<int> m_answer;
    InstanceRequest m_request;
    // Made only once the command line asks for a run, so --help and errors touch nothing.
    std::optional<SingleInstance> m_instance;
    std::optional<QuitSignals> m_quitSignals;
};
