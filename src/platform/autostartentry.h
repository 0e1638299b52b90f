#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The XDG autostart entry that starts Tovanel at login: what it holds and how to read one back,
// ours or edited by the user or another tool.
namespace AutostartEntry {

// The whole entry for program, UTF-8. Its Exec runs program with no arguments, quoted as the
// Desktop Entry Specification asks when the path holds a reserved character.
QByteArray contents(const QString &program);

// The program an Exec value runs: both levels of escaping undone; empty when there is none.
QString execProgram(const QString &value);

// Whether the entry starts a program of the same file name as executable (a moved or
// PATH-relative Tovanel counts) and is not switched off, by Hidden=true or by
// X-GNOME-Autostart-enabled=false.
bool isEnabledEntry(QByteArrayView contents, const QString &executable);

} // namespace AutostartEntry
