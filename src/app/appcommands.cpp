/*
 * Turns the program's commands into QActions that carry keyboard shortcuts, and connects each to
 * the store, the search, the archive or the focused widget. The constructor builds the whole list
 * through addAction, which also records every action in m_actions; attachTo then hands that same
 * list to a window. Handlers look up the active tab or the focused widget when triggered, not when
 * built, so the actions never need rebuilding as tabs change.
 */
#include "app/appcommands.h"

#include "store/archivemodel.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QWidget>

namespace {

QKeySequence ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

QKeySequence ctrlShift(Qt::Key key) { return QKeySequence(Qt::CTRL | Qt::SHIFT | key); }

// The desktop's keys for a standard command, and ours where it has none or more are usual.
QList<QKeySequence> standard(QKeySequence::StandardKey key, const QList<QKeySequence> &ours = {})
{
    // The desktop's keys come first and ours follow without repeats: where Find is already Ctrl+F,
    // the list stays at one entry.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeySequence &own : ours) {
        if (!keys.contains(own)) {
            keys.append(own);
        }
    }
    return keys;
}

// The focused widget carries out the edit command when it has one, as a text field does.
void sendToFocusedWidget(const char *command)
{
    // The command is looked up by its signature, so "undo" is searched as "undo()". A widget
    // without such a method, or no focus at all, makes the command do nothing.
    QWidget *focus = QApplication::focusWidget();
    if (focus
        && focus->metaObject()->indexOfMethod(QByteArray(command).append("()").constData()) >= 0) {
        QMetaObject::invokeMethod(focus, command);
    }
}

} // namespace

AppCommands::AppCommands(
    TabsStore *store, SearchModel *search, ArchiveModel *archive, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_search(search)
    , m_archive(archive)
{
    addAction(tr("Settings…"), standard(QKeySequence::Preferences, { ctrl(Qt::Key_Comma) }),
        [this] { Q_EMIT settingsRequested(); });
    addAction(tr("Quit Tovanel"), standard(QKeySequence::Quit, { ctrl(Qt::Key_Q) }),
        [this] { Q_EMIT quitRequested(); });
    addAction(tr("New Tab"), standard(QKeySequence::AddTab, { ctrl(Qt::Key_T) }),
        [this] { m_store->newTab(); });
    addAction(tr("Close Tab"), standard(QKeySequence::Close, { ctrl(Qt::Key_W) }),
        [this] { m_store->close(m_store->activeTabID()); });
    addAction(tr("Recently Closed"), { ctrlShift(Qt::Key_T) },
        [this] { m_archive->setOpen(!m_archive->isOpen()); });
    addEditActions();
    addFindActions();
    addTabActions();
    addTextSizeActions();
}

// The handler runs with this object as its context, so the connection ends when either the action
// or this object is destroyed. The action is a child of this object and needs no other owner.
template <typename Handler>
QAction *AppCommands::addAction(
    const QString &title, const QList<QKeySequence> &keys, Handler handler)
{
    auto *action = new QAction(title, this);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, handler);
    m_actions.append(action);
    return action;
}

void AppCommands::addEditActions()
{
    // QT_TR_NOOP only marks the titles for translation; tr() in the loop does the translating.
    const struct {
        const char *title;
        QKeySequence::StandardKey key;
        const char *command;
    } commands[] = {
        { QT_TR_NOOP("Undo"), QKeySequence::Undo, "undo" },
        { QT_TR_NOOP("Redo"), QKeySequence::Redo, "redo" },
        { QT_TR_NOOP("Cut"), QKeySequence::Cut, "cut" },
        { QT_TR_NOOP("Copy"), QKeySequence::Copy, "copy" },
        { QT_TR_NOOP("Paste"), QKeySequence::Paste, "paste" },
        { QT_TR_NOOP("Select All"), QKeySequence::SelectAll, "selectAll" },
    };
    // The lambda copies the pointer, not the table entry. The table is gone when this function
    // returns, but the string literal it points to lives as long as the program.
    for (const auto &command : commands) {
        addAction(tr(command.title), standard(command.key),
            [name = command.command] { sendToFocusedWidget(name); });
    }
}

void AppCommands::addFindActions()
{
    addAction(tr("Find…"), standard(QKeySequence::Find, { ctrl(Qt::Key_F) }),
        [this] { m_search->open(); });
    addAction(tr("Find Next"),
        standard(QKeySequence::FindNext, { ctrl(Qt::Key_G), QKeySequence(Qt::Key_F3) }),
        [this] { m_search->advance(+1); });
    addAction(tr("Find Previous"),
        standard(QKeySequence::FindPrevious,
            { ctrlShift(Qt::Key_G), QKeySequence(Qt::SHIFT | Qt::Key_F3) }),
        [this] { m_search->advance(-1); });
}

void AppCommands::addTabActions()
{
    // Ctrl+1 to Ctrl+9 pass the indexes 0 to 8, as the digit key codes follow one another from
    // Key_0.
    for (int n = 1; n <= 9; ++n) {
        const auto digit = static_cast<Qt::Key>(Qt::Key_0 + n);
        addAction(tr("Tab %1").arg(n), { ctrl(digit) },
            [this, index = n - 1] { m_store->selectTab(index); });
    }
}

void AppCommands::addTextSizeActions()
{
    // Ctrl+= too, where plus needs Shift, as browsers and editors take it.
    addAction(tr("Larger Text"), standard(QKeySequence::ZoomIn, { ctrl(Qt::Key_Equal) }),
        [this] { m_store->adjustActiveTextSize(+1); });
    addAction(tr("Smaller Text"), standard(QKeySequence::ZoomOut),
        [this] { m_store->adjustActiveTextSize(-1); });
    // The store takes a change, not a size, so the difference is passed: with a default of 13 and
    // a current size of 16, that is -3.
    addAction(tr("Actual Size"), { ctrl(Qt::Key_0) }, [this] {
        m_store->adjustActiveTextSize(TabsStore::defaultTextSize - m_store->activeTextSize());
    });
}

// Both windows share the same action objects, and a QAction's shortcut works by default in the
// active window that holds it.
void AppCommands::attachTo(QWidget *window) const { window->addActions(m_actions); }
