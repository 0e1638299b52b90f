#include "autosavebench.h"

#include "editorinput.h"
#include "store/notefile.h"
#include "store/notewriter.h"
#include "support/notewindowfixture.h"
#include "views/editor/noteeditor.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int cycles = 8;
constexpr int keysPerBurst = 12;
// Slower than one keystroke into the bare editor holding 30 M units (5 to 10 ms here).
constexpr double keyIntervalMs = 30;
// Past the store's 500 ms autosave delay.
constexpr double pauseMs = NoteWriter::autosaveDelayMs + 60;

// Runs the event loop (timers, queued signals) until the clock reaches dueMs.
void waitUntil(const QElapsedTimer &clock, double dueMs)
{
    const double left = dueMs - double(clock.nsecsElapsed()) / 1e6;
    if (left <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(int(std::ceil(left)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

KeyToScreen summary(std::vector<double> latencies)
{
    std::sort(latencies.begin(), latencies.end());
    const std::size_t p95 = std::size_t(std::ceil(0.95 * double(latencies.size()))) - 1;
    return { latencies.at(p95), latencies.back(), 0 };
}

KeyToScreen typeThroughAutosaves(QPlainTextEdit &editor)
{
    placeCaretInTheMiddle(editor);
    bool typed = false;
    QElapsedTimer clock;
    clock.start();
    // Apart: the first edit of a note opens its editing gap, once per session.
    keystroke(editor, typed);
    const double firstMs = double(clock.nsecsElapsed()) / 1e6;
    std::vector<double> latencies;
    clock.start();
    double due = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        due += pauseMs;
        for (int key = 0; key < keysPerBurst; ++key, due += keyIntervalMs) {
            waitUntil(clock, due);
            keystroke(editor, typed);
            latencies.push_back(double(clock.nsecsElapsed()) / 1e6 - due);
        }
    }
    KeyToScreen keys = summary(latencies);
    keys.firstMs = firstMs;
    return keys;
}

// Lets the first save of a freshly set note finish before the timed typing starts.
void settle(const QElapsedTimer &clock, double ms) { waitUntil(clock, double(clock.elapsed()) + ms); }

QString readBack(const QString &text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        qFatal("bench_notewindow: cannot write %s", qPrintable(path));
    }
    file.close();
    const std::optional<QString> read = NoteFile::readText(path);
    if (!read) {
        qFatal("bench_notewindow: cannot read %s back", qPrintable(path));
    }
    return *read;
}

} // namespace

AutosaveKeystrokes keystrokesDuringAutosave(qsizetype units)
{
    const QString text = longNote(units);
    QElapsedTimer clock;
    clock.start();
    AutosaveKeystrokes result;
    {
        QPlainTextEdit floor;
        dressLikeANote(floor);
        floor.setPlainText(text);
        floor.show();
        result.floor = typeThroughAutosaves(floor);
    }
    NoteWindowFixture models;
    // Read from a file, as a start gives the store its text: its own, with room to edit.
    models.store.setActiveText(readBack(text));
    NoteEditor editor(models.store, models.documents);
    editor.resize(panelSize);
    editor.show();
    settle(clock, 3000);
    result.editor = typeThroughAutosaves(editor);
    return result;
}
