// Times the find bar where ten megabytes of notes make it work hardest: one keystroke in the find
// field until the hits are painted in the shown note, and one keystroke in the editor while the
// find bar is open, each beside the floor of the search benchmark (a plain case-sensitive
// QString::indexOf pass over the same notes). See ../README.md.

#include "besttime.h"
#include "floorsearch.h"
#include "notecollection.h"
#include "searchqueries.h"
#include "support/notewindowfixture.h"
#include "views/contentview.h"
#include "views/editor/noteeditor.h"
#include "views/find/searchrunner.h"
#include "views/paint/motion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int noteCount = 100;
constexpr qsizetype unitsPerNote = 50'000; // 100 notes of 100 kB: 10 MB of UTF-16

// The note window as the shell runs it: every note open in a tab, the first one shown in the
// detached window's editor, one search runner, the find bar open.
class FindWindow {
public:
    explicit FindWindow(const QList<TextSearch::Note> &notes)
    {
        TabsStore &store = m_models.store;
        for (qsizetype i = 0; i < notes.size(); ++i) {
            if (i < store.tabIDs().size()) {
                store.selectTab(i);
            } else {
                store.newTab();
            }
            store.setActiveText(notes.at(i).text);
        }
        store.selectTab(0);
        store.flush();
        m_view.resize(390, 440);
        m_view.show();
        while (!m_view.windowHandle()->isExposed()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        m_runner.setEditorProvider([this] { return m_view.editor(); });
        m_models.search.open();
    }

    [[nodiscard]] SearchModel &search() { return m_models.search; }
    void repaint() { m_view.editor()->viewport()->repaint(); }

    void placeCaretInTheMiddle()
    {
        NoteEditor *editor = m_view.editor();
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(editor->document()->characterCount() / 2);
        editor->setTextCursor(cursor);
        editor->ensureCursorVisible();
    }

    // The query typed, the jump it asks for done on the next turns, the editor painted. The
    // other rows (counter, chips) paint on the event loop afterwards and are not counted.
    void typeQuery(const QString &query)
    {
        m_models.search.setQuery(query);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        m_view.editor()->viewport()->repaint();
    }

    // What the event loop does between keystrokes: the other rows paint.
    static void settle() { QCoreApplication::processEvents(); }

    // A letter, then a backspace the next time: always a change, never a drift.
    void typeInTheNote()
    {
        const int key = m_typed ? Qt::Key_Backspace : Qt::Key_K;
        const QString text = m_typed ? QString() : QStringLiteral("k");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(m_view.editor(), &press);
        QApplication::sendEvent(m_view.editor(), &release);
        m_view.editor()->viewport()->repaint();
        m_typed = !m_typed;
    }

private:
    NoteWindowFixture m_models;
    ContentView m_view { m_models.models(), m_models.documents, Presentation::Detached };
    SearchRunner m_runner { m_models.models() };
    bool m_typed = false;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Animations (the find bar sliding open, chips dimming) paint on later frames, not the
    // keystroke's; instant, they neither run into the rounds nor cost a frame of their own.
    Motion::setInstant(true);

    const QList<TextSearch::Note> notes = NoteCollection::generate(noteCount, unitsPerNote);
    FindWindow window(notes);
    std::printf("%d notes of %lld UTF-16 units, best of %d rounds\n", noteCount,
        qlonglong(unitsPerNote), rounds);
    // Part of every keystroke below, and not of the floor.
    std::printf("one repaint of the shown editor alone: %.2f ms\n",
        bestMs([] {}, [&] { window.repaint(); }));

    const QList<Query> queries = searchQueries();
    double worstQuery = 0;
    double worstEditor = 0;
    qsizetype sink = 0;
    for (const Query &query : queries) {
        const double floorMs
            = bestMs([] {}, [&] { sink += floorSearch(notes, query.text).size(); });
        // The last keystroke of the query, from the caret in the middle of the first note.
        const double queryMs = bestMs(
            [&] {
                window.typeQuery(query.text.chopped(1));
                window.placeCaretInTheMiddle();
                FindWindow::settle();
            },
            [&] { window.typeQuery(query.text); });
        const double editorMs = bestMs(FindWindow::settle, [&] { window.typeInTheNote(); });
        const qsizetype hits = window.search().matches().size();
        std::printf("%-14s %7lld hits | floor %7.2f ms | query keystroke %7.2f ms %5.2fx | "
                    "editor keystroke %7.2f ms %5.2fx\n",
            query.label, qlonglong(hits), floorMs, queryMs, queryMs / floorMs, editorMs,
            editorMs / floorMs);
        worstQuery = std::max(worstQuery, queryMs / floorMs);
        worstEditor = std::max(worstEditor, editorMs / floorMs);
    }
    std::fprintf(stderr, "(%lld)\n", qlonglong(sink));
    std::printf("find: query keystroke %.2fx floor, editor keystroke %.2fx floor\n", worstQuery,
        worstEditor);
    return 0;
}
