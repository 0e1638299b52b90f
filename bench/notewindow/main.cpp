// Times the note window's editor where a long note makes it work hardest: one keystroke until it
// is painted, and a switch between two long tabs, each beside a bare QPlainTextEdit doing the
// same; and one repaint of the tab strip with 500 tabs. See ../README.md.

#include "besttime.h"
#include "stripbench.h"
#include "support/notewindowfixture.h"
#include "views/editor/noteeditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>

namespace {

const QSize panelSize(390, 440);

// Lines of prose that wrap in a 390 px editor, about the given number of UTF-16 units.
QString longNote(qsizetype units)
{
    const QString line = QStringLiteral(
        "The quick brown fox jumps over the lazy dog, then rests under the old oak tree.\n");
    QString text;
    text.reserve(units + line.size());
    while (text.size() < units) {
        text += line;
    }
    return text;
}

// The bare editor lays its text out as the note editor does: same size, font size and inset.
void dressLikeANote(QPlainTextEdit &editor)
{
    editor.resize(panelSize);
    QFont font = editor.font();
    font.setPixelSize(int(TabsStore::defaultTextSize));
    editor.setFont(font);
    editor.document()->setDocumentMargin(NoteDocuments::textInset);
}

void placeCaretInTheMiddle(QPlainTextEdit &editor)
{
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(editor.document()->characterCount() / 2);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}

// A letter, then a backspace the next time: always a change, never a drift.
void keystroke(QPlainTextEdit &editor, bool &typed)
{
    const int key = typed ? Qt::Key_Backspace : Qt::Key_A;
    const QString text = typed ? QString() : QStringLiteral("a");
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &press);
    QApplication::sendEvent(&editor, &release);
    editor.viewport()->repaint();
    typed = !typed;
}

double floorKeystrokeMs(const QString &text)
{
    QPlainTextEdit editor;
    dressLikeANote(editor);
    editor.setPlainText(text);
    editor.show();
    placeCaretInTheMiddle(editor);
    bool typed = false;
    return bestMs([&] { keystroke(editor, typed); });
}

double editorKeystrokeMs(const QString &text)
{
    NoteWindowFixture models;
    models.store.setActiveText(text);
    NoteEditor editor(models.store, models.documents);
    editor.resize(panelSize);
    editor.show();
    placeCaretInTheMiddle(editor);
    bool typed = false;
    return bestMs([&] { keystroke(editor, typed); });
}

double floorSwitchMs(const QString &first, const QString &second)
{
    QPlainTextEdit editor;
    dressLikeANote(editor);
    editor.show();
    bool onFirst = false;
    return bestMs([&] {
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
    qsizetype shown = 1;
    return bestMs([&] {
        shown = 1 - shown;
        models.store.selectTab(shown);
        editor.viewport()->repaint();
    });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    double worstKeystroke = 0;
    for (const qsizetype units : { qsizetype(1'000'000), qsizetype(5'000'000) }) {
        const QString text = longNote(units);
        const double floor = floorKeystrokeMs(text);
        const double editor = editorKeystrokeMs(text);
        worstKeystroke = std::max(worstKeystroke, editor / floor);
        std::printf("keystroke, %lld units: editor %.3f ms, floor %.3f ms, %.2fx\n",
            static_cast<long long>(units), editor, floor, editor / floor);
    }

    const QString first = longNote(1'000'000);
    const QString second = QStringLiteral("Other ") + first;
    const double switchFloor = floorSwitchMs(first, second);
    const double switchEditor = editorSwitchMs(first, second);
    std::printf("switch, two tabs of 1M units: editor %.3f ms, floor %.3f ms, %.2fx\n",
        switchEditor, switchFloor, switchEditor / switchFloor);

    const double strip = stripRepaintMs();
    std::printf("strip, 500 tabs: %.3f ms\n", strip);
    std::printf("notewindow: keystroke %.2fx floor, switch %.2fx floor, strip %.2f ms\n",
        worstKeystroke, switchEditor / switchFloor, strip);
    return 0;
}
