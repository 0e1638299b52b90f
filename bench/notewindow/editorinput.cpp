/*
 * Builds the long texts and sends the key presses that the note window benchmarks time,
 * identically for the note editor and the bare one.
 */
#include "editorinput.h"

#include "store/tabsstore.h"
#include "views/editor/notedocuments.h"

#include <QApplication>
#include <QKeyEvent>

QString longNote(qsizetype units)
{
    const QString line = QStringLiteral(
        "The quick brown fox jumps over the lazy dog, then rests under the old oak tree.\n");
    QString text;
    text.reserve(units + line.size());
    // Whole lines of 80 units only, so the text may run over by up to 79: 1,000,000 units take
    // exactly 12,500 lines, while 100 give 160.
    while (text.size() < units) {
        text += line;
    }
    return text;
}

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
    // The count includes the closing paragraph separator, so it is 1 for an empty text and half of
    // it is still a valid position.
    cursor.setPosition(editor.document()->characterCount() / 2);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}

void keystroke(QPlainTextEdit &editor, bool &typed)
{
    const int key = typed ? Qt::Key_Backspace : Qt::Key_A;
    const QString text = typed ? QString() : QStringLiteral("a");
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&editor, &press);
    QApplication::sendEvent(&editor, &release);
    // Paints before returning, where update() would leave it to the event loop and out of the
    // timing.
    editor.viewport()->repaint();
    typed = !typed;
}
