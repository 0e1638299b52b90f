// The floor of showing the notes panel: a prebuilt, hidden frameless popup holding a plain-text
// editor, shown (or hidden again) on SIGUSR1 and on a key grabbed on the root window, whose X key
// code is the one argument.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

int signalPipe[2];

// A full pipe already holds a wake-up: nothing to do when the write fails.
void onSignal(int) { [[maybe_unused]] const ssize_t sent = ::write(signalPipe[1], "x", 1); }

class KeyFilter final : public QAbstractNativeEventFilter {
public:
    explicit KeyFilter(std::function<void()> onKey)
        : m_onKey(std::move(onKey))
    {
    }
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto *event = static_cast<xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) == XCB_KEY_PRESS) {
            m_onKey();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_onKey;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Popup | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QPlainTextEdit);
    window.resize(400, 460);
    window.ensurePolished();
    window.winId();
    const auto toggle = [&window] { window.setVisible(!window.isVisible()); };

    (void)::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe);
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char byte;
        [[maybe_unused]] const ssize_t received = ::read(signalPipe[0], &byte, 1);
        toggle();
    });
    std::signal(SIGUSR1, onSignal);

    auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (argc > 1 && x11 && x11->connection()) {
        xcb_connection_t *connection = x11->connection();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_grab_key(connection, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1,
            xcb_keycode_t(std::atoi(argv[1])), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_flush(connection);
    }
    KeyFilter filter(toggle);
    app.installNativeEventFilter(&filter);
    return app.exec();
}
