/*
 * Grabs one key combination on every root window and turns its presses into the pressed signal.
 * grab asks the server for the key once per lock state and records the combination in m_grabbed;
 * nativeEventFilter compares each incoming key event with that record, and release gives the key
 * back and clears it. The record is kept even when some grabs fail, so that release can undo those
 * that succeeded. The application object must exist before a grab object is constructed, because
 * the constructor installs the event filter on it.
 */
#include "platform/x11keygrab.h"

#include "platform/x11connection.h"

#include <QCoreApplication>

#include <array>
#include <cstdlib>

namespace {

constexpr quint16 lockMask = XCB_MOD_MASK_LOCK;
constexpr quint16 numLockMask = XCB_MOD_MASK_2;
// The server matches a grab's modifiers exactly, so Control+K grabbed alone would not fire with
// NumLock on. Four grabs per root window cover neither lock, either one and both.
constexpr std::array<quint16, 4> lockVariants { 0, numLockMask, lockMask, numLockMask | lockMask };
// Only keyboard modifiers take part in the match, not pointer buttons or the locks.
constexpr quint16 matchedModifiers = 0xff & ~(lockMask | numLockMask);

template <typename Action> void forEachRoot(xcb_connection_t *connection, Action action)
{
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it)) {
        action(it.data->root);
    }
}

} // namespace

X11KeyGrab::X11KeyGrab(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyGrab::~X11KeyGrab() { release(); }

bool X11KeyGrab::isAvailable() { return x11Connection() != nullptr; }

HotkeyRegistration X11KeyGrab::grab(quint32 keycode, quint16 modifiers)
{
    // Comes before the checks, so the previous combination is gone even when this call then
    // returns Unavailable or Refused.
    release();
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        return HotkeyRegistration::Unavailable;
    }
    // X11 keycodes are 8 bits wide; the cast below would turn 294 into 38 and grab another key.
    if (keycode > 255) {
        return HotkeyRegistration::Refused;
    }
    // Lock bits in the caller's mask are dropped, as the variants add them back one by one. From
    // here isGrabbing is true, whatever the result turns out to be.
    m_grabbed = Combination { keycode, quint16(modifiers & matchedModifiers) };
    auto result = HotkeyRegistration::Registered;
    forEachRoot(connection, [&](xcb_window_t root) {
        for (const quint16 variant : lockVariants) {
            const xcb_void_cookie_t cookie
                = xcb_grab_key_checked(connection, 1, root, m_grabbed->modifiers | variant,
                    xcb_keycode_t(keycode), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
                // One variant held elsewhere is enough for the user to see it taken.
                if (error->error_code == XCB_ACCESS) {
                    // Taken wins over Refused whichever comes first, because the branch below only
                    // replaces Registered.
                    result = HotkeyRegistration::Taken;
                } else if (result == HotkeyRegistration::Registered) {
                    result = HotkeyRegistration::Refused;
                }
                std::free(error);
            }
        }
    });
    return result;
}

void X11KeyGrab::release()
{
    xcb_connection_t *connection = x11Connection();
    // Without a connection there is nothing to ungrab, and only the record is cleared.
    if (m_grabbed && connection) {
        forEachRoot(connection, [&](xcb_window_t root) {
            for (const quint16 variant : lockVariants) {
                // Ungrabbing must name the same modifiers as the grab, so the same variants are
                // walked again.
                xcb_ungrab_key(connection, xcb_keycode_t(m_grabbed->keycode), root,
                    m_grabbed->modifiers | variant);
            }
        });
        // A round trip: once this returns the keys are free for other programs.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    m_grabbed.reset();
}

bool X11KeyGrab::isGrabbing() const { return m_grabbed.has_value(); }

bool X11KeyGrab::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_grabbed || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client with SendEvent and is no part of the type.
    const uint8_t type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
    if (key->detail != m_grabbed->keycode) {
        return false;
    }
    // The modifiers may already be up when the key is released.
    if (type == XCB_KEY_RELEASE) {
        // Noted whatever the modifiers are, for the repeat check below. The release itself is
        // passed on.
        m_lastReleaseTime = key->time;
        return false;
    }
    // Masking removes locks and pointer buttons: Control with NumLock arrives as 0x14, and 0x14 &
    // 0xed leaves 0x04, plain Control.
    if ((key->state & matchedModifiers) != m_grabbed->modifiers) {
        return false;
    }
    // A held key repeats as a release and a press with one time stamp: one press is enough.
    if (key->time != m_lastReleaseTime) {
        // Queued, so receivers run after the filter has returned and may call grab or release
        // themselves.
        QMetaObject::invokeMethod(this, &X11KeyGrab::pressed, Qt::QueuedConnection);
    }
    // Repeats are swallowed too, although they send no signal.
    return true;
}
