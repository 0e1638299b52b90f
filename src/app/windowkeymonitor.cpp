#include "app/windowkeymonitor.h"

#include "app/windowkeydecision.h"
#include "settings/appsettings.h"
#include "store/archivemodel.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/contentview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

WindowKeyMonitor::WindowKeyMonitor(TabsStore *store, SearchModel *search, ArchiveModel *archive,
    const AppSettings *settings, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_search(search)
    , m_archive(archive)
    , m_settings(settings)
{
    qApp->installEventFilter(this);
}

void WindowKeyMonitor::watch(QWidget *window, ContentView *content)
{
    m_windows.append({ window, content });
}

ContentView *WindowKeyMonitor::contentFor(QObject *receiver) const
{
    const auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget) {
        return nullptr;
    }
    const QWidget *window = widget->window();
    for (const auto &[watched, content] : m_windows) {
        if (watched == window) {
            return content;
        }
    }
    return nullptr;
}

bool WindowKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    ContentView *content = contentFor(watched);
    if (!content) {
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    if (isGlobalShortcut(key)) {
        Q_EMIT globalShortcutTyped();
        return true;
    }
    return handle(content, key);
}

bool WindowKeyMonitor::isGlobalShortcut(const QKeyEvent *event) const
{
    const auto &shortcut = m_settings->globalShortcut();
    if (!shortcut || event->isAutoRepeat()) {
        return false;
    }
    const KeyPress press { event->key(), event->modifiers(), event->nativeScanCode() };
    return Shortcut::keyCode(press) == shortcut->keyCode
        && Shortcut::carbonModifiers(press.modifiers) == shortcut->carbonModifiers;
}

bool WindowKeyMonitor::handle(ContentView *content, const QKeyEvent *event)
{
    QPlainTextEdit *editor = content->editor();
    const WindowKeyContext context { event->key(), event->modifiers(), m_archive->isOpen(),
        m_search->isActive(), editor->hasFocus(), content->isCaretAtStart() };
    switch (decideWindowKey(context)) {
    case WindowKeyAction::NotHandled:
        return false;
    case WindowKeyAction::CloseArchive:
        m_archive->setOpen(false);
        return true;
    case WindowKeyAction::LeaveEditor:
        editor->clearFocus();
        return true;
    case WindowKeyAction::SelectPreviousTab:
        selectNeighbourTab(-1);
        return true;
    case WindowKeyAction::SelectNextTab:
        selectNeighbourTab(+1);
        return true;
    case WindowKeyAction::EnterEditorAtStart:
        content->focusEditorAtStart();
        return true;
    }
    return false;
}

void WindowKeyMonitor::selectNeighbourTab(int step)
{
    // The store ignores a position past either end, so the key is used up without effect there.
    const qsizetype position
        = std::max<qsizetype>(0, m_store->tabIDs().indexOf(m_store->activeTabID()));
    m_store->selectTab(position + step);
}
