/*
 * Picks key presses aimed at a watched panel out of the application's events and turns some into
 * panel actions. eventFilter finds the panel's content and tests for the global shortcut; then
 * handle gathers a WindowKeyContext, asks decideWindowKey and carries out the answer. Returning
 * true uses the key up, false lets it travel on to its widget. A panel has to be passed to watch
 * before its keys are recognised.
 */
#include "app/windowkeymonitor.h"

#include "app/windowkeydecision.h"
#include "settings/appsettings.h"
#include "store/archivemodel.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/contentview.h"
#include "views/editor/noteeditor.h"
#include "views/paperpicker/paperpickerview.h"
#include "views/tabstrip/tabstripview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

WindowKeyMonitor::WindowKeyMonitor(NoteModels models, QObject *parent)
    : QObject(parent)
    , m_models(models)
{
    // A filter on the application runs before the receiving widget's own handling, and also covers
    // widgets created later.
    qApp->installEventFilter(this);
}

void WindowKeyMonitor::watch(const NotePanel<> &panel) { m_panels.append(panel); }

ContentView *WindowKeyMonitor::contentFor(QObject *receiver) const
{
    // Qt delivers a key to the QWindow first and then to a widget, and this filter sees both.
    // Skipping receivers that are not widgets leaves the decision to the second delivery.
    const auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget) {
        return nullptr;
    }
    // A menu or dialog is its own window(), so keys typed there match no panel and pass through.
    const QWidget *window = widget->window();
    for (const NotePanel<> &panel : m_panels) {
        if (panel.window == window) {
            return panel.content;
        }
    }
    return nullptr;
}

bool WindowKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // A key handed on to the editor must reach it: while the window is not active the editor
    // cannot take the focus, and the copy would come back here for ever.
    if (event->type() != QEvent::KeyPress || m_forwardingKey) {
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
    const auto &shortcut = m_models.settings.globalShortcut();
    // Auto-repeats do not count, so holding the shortcut down emits the signal once; the repeats
    // go on to handle like other keys.
    if (!shortcut || event->isAutoRepeat()) {
        return false;
    }
    const KeyPress press { event->key(), event->modifiers(), event->nativeScanCode() };
    return Shortcut::keyCode(press) == shortcut->keyCode
        && Shortcut::carbonModifiers(press.modifiers) == shortcut->carbonModifiers;
}

bool WindowKeyMonitor::handle(ContentView *content, const QKeyEvent *event)
{
    NoteEditor *editor = content->editor();
    const QWidget *focus = QApplication::focusWidget();
    const QString text = event->text();
    // The tab strip is left out of the other controls, so arrows and typing still work while it
    // has the focus. Only the first character of the text is tested: Ctrl+A yields a control
    // character and does not count as printable.
    const WindowKeyContext context { event->key(), event->modifiers(), m_models.archive.isOpen(),
        content->showsPaperPicker(), m_models.search.isActive(), editor->hasFocus(),
        editor->isCaretAtStart(), !text.isEmpty() && text.front().isPrint(),
        focus && focus != editor && focus != content->tabStrip()
            && focus->window() == content->window() };
    switch (decideWindowKey(context)) {
    case WindowKeyAction::NotHandled:
        return false;
    case WindowKeyAction::ClosePaperPicker:
        content->paperPicker()->setShown(false);
        return true;
    case WindowKeyAction::FocusNextPart:
        content->focusNextPart(+1);
        return true;
    case WindowKeyAction::FocusPreviousPart:
        content->focusNextPart(-1);
        return true;
    case WindowKeyAction::TogglePaperPicker:
        content->togglePaperPickerFromKeyboard();
        return true;
    case WindowKeyAction::ShowTabMenu:
        content->tabStrip()->showActiveTabMenu();
        return true;
    case WindowKeyAction::CloseArchive:
        m_models.archive.setOpen(false);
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
        editor->focusAtStart();
        return true;
    case WindowKeyAction::TypeIntoEditor: {
        editor->setFocus(Qt::OtherFocusReason);
        // The copy keeps the text, native codes and repeat state, so the editor sees the same
        // press. sendEvent returns only after delivery, so the copy can live on the stack and the
        // flag drops back right afterwards.
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
            event->nativeVirtualKey(), event->nativeModifiers(), text, event->isAutoRepeat(),
            static_cast<quint16>(event->count()));
        const QScopedValueRollback forwarding(m_forwardingKey, true);
        QCoreApplication::sendEvent(editor, &copy);
        return true;
    }
    }
    return false;
}

// An active tab that is not in the list gives -1, which is raised to 0, so the step is then
// counted from the first tab.
void WindowKeyMonitor::selectNeighbourTab(int step)
{
    // The store ignores a position past either end, so the key is used up without effect there.
    const qsizetype position
        = std::max<qsizetype>(0, m_models.store.tabIDs().indexOf(m_models.store.activeTabID()));
    m_models.store.selectTab(position + step);
}
