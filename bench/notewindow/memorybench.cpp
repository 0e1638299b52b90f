/*
 * Takes every memory sample in a child process of its own, so that memory one run leaves allocated
 * can't count in the next. The parent side starts a floor child and an editor child per run and
 * reads one number from each; the child side builds one widget, types into it and prints its own
 * resident size. The two sides meet only in the command-line words and in that bare number on
 * standard output.
 */
#include "memorybench.h"

#include "editorinput.h"
#include "store/notewriter.h"
#include "support/notewindowfixture.h"
#include "views/editor/noteeditor.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype noteUnits = 5'000'000;
constexpr int runs = 3;

// Waits in a live event loop rather than a sleep, so timers, repaints and the delayed save can run
// meanwhile.
void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Bursts of typing with pauses past the autosave delay, as a user writes.
void typeAndPause(QPlainTextEdit &editor)
{
    placeCaretInTheMiddle(editor);
    bool typed = false;
    for (int burst = 0; burst < 3; ++burst) {
        for (int key = 0; key < 21; ++key) {
            keystroke(editor, typed);
            runEventLoopFor(5);
        }
        runEventLoopFor(NoteWriter::autosaveDelayMs + 500);
    }
}

// The VmRSS line counts in kB: "VmRSS: 204800 kB" loses its first 6 characters, is split at the
// space and gives 204800 / 1024 = 200. An unreadable file or a missing line gives 0.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return 0;
}

std::optional<double> runChild(const char *program, const char *which)
{
    QProcess child;
    child.start(QString::fromLocal8Bit(program),
        { QStringLiteral("--resident"), QString::fromLatin1(which) });
    // A child that fails to start, or is still running after two minutes, yields no sample.
    if (!child.waitForFinished(120'000) || child.exitCode() != 0) {
        return std::nullopt;
    }
    bool ok = false;
    const double megabytes = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(megabytes) : std::nullopt;
}

double median(std::vector<double> values)
{
    // Sorts its own copy; with three runs the result is index 1. The list must not be empty.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

std::optional<ResidentMemory> residentMemoryAfterTyping(const char *program)
{
    std::vector<double> editor;
    std::vector<double> floor;
    for (int run = 0; run < runs; ++run) {
        const std::optional<double> floorRun = runChild(program, "floor");
        const std::optional<double> editorRun = runChild(program, "editor");
        if (!floorRun || !editorRun) {
            return std::nullopt;
        }
        floor.push_back(*floorRun);
        editor.push_back(*editorRun);
    }
    return ResidentMemory { median(editor), median(floor) };
}

int printResidentMemoryAfterTyping(const char *which)
{
    const bool ofEditor = qstrcmp(which, "editor") == 0;
    // Declared before the editor, so it is destroyed after the editor built on its store and
    // documents.
    std::unique_ptr<NoteWindowFixture> models;
    std::unique_ptr<QPlainTextEdit> editor;
    if (ofEditor) {
        models = std::make_unique<NoteWindowFixture>();
        models->store.setActiveText(longNote(noteUnits));
        editor = std::make_unique<NoteEditor>(models->store, models->documents);
        editor->resize(panelSize);
    } else {
        editor = std::make_unique<QPlainTextEdit>();
        dressLikeANote(*editor);
        editor->setPlainText(longNote(noteUnits));
    }
    editor->show();
    typeAndPause(*editor);
    std::printf("%.1f\n", residentMegabytes());
    return 0;
}
