// Times the note window's editor where a long note makes it work hardest: one keystroke until it
// is painted, and a switch between two long tabs, each beside a bare QPlainTextEdit doing the
// same; and one repaint of the tab strip with 500 tabs. See ../README.md.

#include "autosavebench.h"
#include "besttime.h"
#include "editorinput.h"
#include "memorybench.h"
#include "stripbench.h"
#include "support/notewindowfixture.h"
#include "views/editor/noteeditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// The floor for editorKeystrokeMs(): the same text, caret and keys in a bare editor.
double floorKeystrokeMs(const QString &text)
{
    QPlainTextEdit editor;
    dressLikeANote(editor);
    editor.setPlainText(text);
    editor.show();
    placeCaretInTheMiddle(editor);
    bool typed = false;
    // typed lives outside the lambda, so letters and backspaces alternate across the rounds and
    // the text never grows by more than one letter.
    return bestMs([&] { keystroke(editor, typed); });
}

double editorKeystrokeMs(const QString &text)
{
    NoteWindowFixture models;
    // The text is in the store before the editor exists, so loading it is not part of the timed
    // keystrokes.
    models.store.setActiveText(text);
    NoteEditor editor(models.store, models.documents);
    editor.resize(panelSize);
    editor.show();
    placeCaretInTheMiddle(editor);
    bool typed = false;
    return bestMs([&] { keystroke(editor, typed); });
}

// The bare editor has one document, so each switch replaces its whole text; that is the cost a
// switch of tabs is compared with.
double floorSwitchMs(const QString &first, const QString &second)
{
    QPlainTextEdit editor;
    dressLikeANote(editor);
    editor.show();
    bool onFirst = false;
    return bestMs([&] {
        // Flipped before use, so the first round shows first and every round changes the text.
        onFirst = !onFirst;
        editor.setPlainText(onFirst ? first : second);
        editor.viewport()->repaint();
    });
}

double editorSwitchMs(const QString &first, const QString &second)
{
    NoteWindowFixture models;
    models.store.setActiveText(first);
    models.store.selectTab(1);
    models.store.setActiveText(second);
    NoteEditor editor(models.store, models.documents);
    editor.resize(panelSize);
    editor.show();
    // Tab 1 was selected last, so the first round goes to 1 - 1 = 0 and each round is a real
    // switch, never a repeat of the shown tab.
    qsizetype shown = 1;
    return bestMs([&] {
        shown = 1 - shown;
        models.store.selectTab(shown);
        // Paints inside the timed round, as the floor does, so both numbers include drawing the
        // new text.
        editor.viewport()->repaint();
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which picks its platform when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // In this mode the program does the memory run alone and exits with its status; none of the
    // timings below run.
    if (argc == 3 && qstrcmp(argv[1], "--resident") == 0) {
        return printResidentMemoryAfterTyping(argv[2]);
    }

    double worstKeystroke = 0;
    for (const qsizetype units : { qsizetype(1'000'000), qsizetype(5'000'000) }) {
        const QString text = longNote(units);
        const double floor = floorKeystrokeMs(text);
        const double editor = editorKeystrokeMs(text);
        // The summary reports the worse ratio of the two sizes, not their average: 1.10x and 1.25x
        // give 1.25x.
        worstKeystroke = std::max(worstKeystroke, editor / floor);
        std::printf("keystroke, %lld units: editor %.3f ms, floor %.3f ms, %.2fx\n",
            static_cast<long long>(units), editor, floor, editor / floor);
    }

    const QString first = longNote(1'000'000);
    // The prefix makes the two texts differ from their first character on.
    const QString second = QStringLiteral("Other ") + first;
    const double switchFloor = floorSwitchMs(first, second);
    const double switchEditor = editorSwitchMs(first, second);
    std::printf("switch, two tabs of 1M units: editor %.3f ms, floor %.3f ms, %.2fx\n",
        switchEditor, switchFloor, switchEditor / switchFloor);

    const double strip = stripRepaintMs();
    std::printf("strip, 500 tabs: %.3f ms\n", strip);
    // One run, not the best of several: its p95 and maximum are about the slow keys, which a best
    // value would hide.
    const AutosaveKeystrokes autosave = keystrokesDuringAutosave(30'000'000);
    std::printf("during autosave, 30M units: editor p95 %.2f ms, max %.2f ms; floor p95 %.2f ms, "
                "max %.2f ms\n",
        autosave.editor.p95, autosave.editor.max, autosave.floor.p95, autosave.floor.max);
    std::printf("first key, 30M units: editor %.2f ms, floor %.2f ms\n", autosave.editor.firstMs,
        autosave.floor.firstMs);

    const std::optional<ResidentMemory> memory = residentMemoryAfterTyping(argv[0]);
    // The results above are already printed by now; a failed memory run costs the summary line and
    // makes the exit status 1.
    if (!memory) {
        std::fprintf(stderr, "bench_notewindow: a memory run failed\n");
        return 1;
    }
    std::printf("memory after typing, 5M units: editor %.1f MB, floor %.1f MB\n",
        memory->editorMegabytes, memory->floorMegabytes);
    // Repeats the main results on one line. Most are ratios to the floor, where 1.00x means as
    // fast or as small as the bare editor; the strip and the autosave maximum are plain
    // milliseconds.
    std::printf("notewindow: keystroke %.2fx floor, switch %.2fx floor, strip %.2f ms, during "
                "autosave p95 %.2fx floor, max %.1f ms, memory %.2fx floor\n",
        worstKeystroke, switchEditor / switchFloor, strip, autosave.editor.p95 / autosave.floor.p95,
        autosave.editor.max, memory->editorMegabytes / memory->floorMegabytes);
    return 0;
}
