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

// The focused widget carries out the edit command when it has one, as a text field does.
void sendToFocusedWidget(const char *command)
{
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
    addAction(tr("Settings…"), { ctrl(Qt::Key_Comma) }, [this] { Q_EMIT settingsRequested(); });
    addAction(tr("Quit Tovanel"), { ctrl(Qt::Key_Q) }, [this] { Q_EMIT quitRequested(); });
    addAction(tr("New Tab"), { ctrl(Qt::Key_T) }, [this] { m_store->newTab(); });
    addAction(
        tr("Close Tab"), { ctrl(Qt::Key_W) }, [this] { m_store->close(m_store->activeTabID()); });
    addAction(tr("Recently Closed"), { ctrlShift(Qt::Key_T) },
        [this] { m_archive->setOpen(!m_archive->isOpen()); });
    addEditActions();
    addFindActions();
    addTabActions();
}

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
    const struct {
        const char *title;
        QKeySequence keys;
        const char *command;
    } commands[] = {
        { "Undo", ctrl(Qt::Key_Z), "undo" },
        { "Redo", ctrlShift(Qt::Key_Z), "redo" },
        { "Cut", ctrl(Qt::Key_X), "cut" },
        { "Copy", ctrl(Qt::Key_C), "copy" },
        { "Paste", ctrl(Qt::Key_V), "paste" },
        { "Select All", ctrl(Qt::Key_A), "selectAll" },
    };
    for (const auto &command : commands) {
        addAction(QString::fromLatin1(command.title), { command.keys },
            [name = command.command] { sendToFocusedWidget(name); });
    }
}

void AppCommands::addFindActions()
{
    addAction(tr("Find…"), { ctrl(Qt::Key_F) }, [this] { m_search->open(); });
    addAction(tr("Find Next"), { ctrl(Qt::Key_G), QKeySequence(Qt::Key_F3) },
        [this] { m_search->advance(+1); });
    addAction(tr("Find Previous"), { ctrlShift(Qt::Key_G), QKeySequence(Qt::SHIFT | Qt::Key_F3) },
        [this] { m_search->advance(-1); });
}

void AppCommands::addTabActions()
{
    for (int n = 1; n <= 9; ++n) {
        const auto digit = static_cast<Qt::Key>(Qt::Key_0 + n);
        addAction(tr("Tab %1").arg(n), { ctrl(digit) },
            [this, index = n - 1] { m_store->selectTab(index); });
    }
}

void AppCommands::attachTo(QWidget *window) const { window->addActions(m_actions); }
