#pragma once

#include <QString>

#include <optional>

// Qt aborts with a long message when it finds no display. Tovanel looks first, so a user who
// starts it from a console without a desktop gets one clear line instead.

// Empty when a display looks reachable, else the line to print. An X display named by DISPLAY
// is probed with a real connection; a Wayland display or a platform chosen through
// QT_QPA_PLATFORM is left to Qt.
std::optional<QString> missingDisplayMessage();

// Prints the message to stderr and gives exit status 1 when there is no display.
std::optional<int> reportMissingDisplay();
