#include "platform/plasmashell.h"

#include "plasma-shell-client-protocol.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace {

// set_skip_switcher came with this version.
constexpr uint32_t shellVersion = 5;

struct Shell {
    org_kde_plasma_shell *shell = nullptr;
};

void announced(
    void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *found = static_cast<Shell *>(data);
    if (std::strcmp(interface, org_kde_plasma_shell_interface.name) == 0 && version >= shellVersion
        && !found->shell) {
        found->shell = static_cast<org_kde_plasma_shell *>(
            wl_registry_bind(registry, name, &org_kde_plasma_shell_interface, shellVersion));
    }
}

void withdrawn(void *, wl_registry *, uint32_t) { }

const wl_registry_listener registryListener { announced, withdrawn };

// Looked up once, on a queue of its own so that Qt's dispatching never sees these objects. The
// shell and its surfaces send no events to a normal window, so the queue is never dispatched
// after the look-up.
org_kde_plasma_shell *shell()
{
    static org_kde_plasma_shell *const bound = []() -> org_kde_plasma_shell * {
        if (QGuiApplication::platformName() != QLatin1String("wayland")) {
            return nullptr;
        }
        auto *display = static_cast<wl_display *>(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
        if (!display) {
            return nullptr;
        }
        wl_event_queue *queue = wl_display_create_queue(display);
        auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
        wl_registry *registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        Shell found;
        wl_registry_add_listener(registry, &registryListener, &found);
        wl_display_roundtrip_queue(display, queue);
        wl_registry_destroy(registry);
        return found.shell;
    }();
    return bound;
}

// The shell's part of one window. Qt makes a new surface at every show and drops it at every
// hide: the shell surface goes with it, for KWin refuses a second one on a surface.
class ShellSurface final : public QObject {
public:
    explicit ShellSurface(QWindow *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
        windows().insert(window, this);
    }
    ~ShellSurface() override
    {
        release();
        windows().remove(m_window);
    }

    static ShellSurface *of(QWindow *window)
    {
        ShellSurface *surface = windows().value(window);
        return surface ? surface : new ShellSurface(window);
    }

    void apply(QWindow *window, const QPoint &at)
    {
        auto *surface = static_cast<wl_surface *>(
            QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window));
        if (!surface) {
            return;
        }
        if (surface != m_surface) {
            release();
            m_surface = surface;
            m_shellSurface = org_kde_plasma_shell_get_surface(shell(), surface);
        }
        org_kde_plasma_surface_set_position(m_shellSurface, at.x(), at.y());
        org_kde_plasma_surface_set_skip_taskbar(m_shellSurface, 1);
        org_kde_plasma_surface_set_skip_switcher(m_shellSurface, 1);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            release();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QHash<QWindow *, ShellSurface *> &windows()
    {
        static QHash<QWindow *, ShellSurface *> all;
        return all;
    }

    void release()
    {
        if (m_shellSurface) {
            org_kde_plasma_surface_destroy(m_shellSurface);
        }
        m_shellSurface = nullptr;
        m_surface = nullptr;
    }

    QWindow *m_window;
    wl_surface *m_surface = nullptr;
    org_kde_plasma_surface *m_shellSurface = nullptr;
};

} // namespace

namespace PlasmaShell {

bool isOffered() { return shell() != nullptr; }

void placeAndKeepOutOfTaskbar(QWindow *window, const QPoint &topLeft)
{
    if (window && shell()) {
        ShellSurface::of(window)->apply(window, topLeft);
    }
}

} // namespace PlasmaShell
