/*
 * Keeps the user's settings in a PreferencesBackend that it owns. Background style and shortcut
 * are read from the store once, in the constructor, and then served from members; their setters
 * update the member, write the store and emit a signal if the value changed. The window size has
 * no member and no signal and is read from the store at each call. Stored values may be missing or
 * edited by hand, so the helpers check type and range and fall back to nothing or 0.
 */
#include "settings/appsettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString backgroundStyleKey = QStringLiteral("backgroundStyle");
const QString shortcutKeyCodeKey = QStringLiteral("shortcutKeyCode");
const QString shortcutModifiersKey = QStringLiteral("shortcutModifiers");
const QString shortcutDisplayKey = QStringLiteral("shortcutDisplay");
const QString windowWidthKey = QStringLiteral("windowWidth");
const QString windowHeightKey = QStringLiteral("windowHeight");

const QString transparentRawValue = QStringLiteral("transparent");
const QString lightRawValue = QStringLiteral("light");

bool isText(const QVariant &value) { return value.typeId() == QMetaType::QString; }

// Numbers arrive as numbers from this process and as text from a file (QSettings reads INI values
// back as strings). Other types, such as a list from a hand-edited line with a comma, are wrong.
std::optional<qint64> toInteger(const QVariant &value)
{
    // Stays false for a type the switch does not list, so a list or a missing value gives no
    // number. Text must be a whole decimal number: 12 is accepted, 12a and 12.5 are not.
    bool ok = false;
    qint64 number = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        number = value.toLongLong(&ok);
        break;
    case QMetaType::ULongLong:
        // Clamped to a value that is out of range for every caller.
        number = static_cast<qint64>(std::min(value.toULongLong(&ok), quint64(1) << 32));
        break;
    case QMetaType::QString:
        number = value.toString().toLongLong(&ok, 10);
        break;
    default:
        break;
    }
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<quint32> toUInt32(const QVariant &value)
{
    const auto number = toInteger(value);
    // The check is made in 64 bits, before narrowing: cast directly, -1 would become 4294967295
    // and look like a valid value.
    if (!number || *number < 0 || *number > std::numeric_limits<quint32>::max()) {
        return std::nullopt;
    }
    return static_cast<quint32>(*number);
}

double toFiniteDouble(const QVariant &value)
{
    bool ok = false;
    double number = 0;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        number = value.toDouble(&ok);
    } else if (isText(value)) {
        number = value.toString().toDouble(&ok);
    } else if (const auto integer = toInteger(value)) {
        // Returns directly because ok is still false on this path and would turn the number into
        // 0.
        return static_cast<double>(*integer);
    }
    // Text such as inf or nan converts without an error, so the finite check has to stop it. The
    // result 0 thus stands for a missing or unusable value as well as a stored 0.
    return ok && std::isfinite(number) ? number : 0;
}

} // namespace

AppSettings::AppSettings(std::unique_ptr<PreferencesBackend> defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(std::move(defaults))
{
    // Only the exact text changes the style; a missing or unknown value leaves the member at its
    // initial value. The backend is used at once, so it must not be null.
    const QVariant style = m_defaults->value(backgroundStyleKey);
    if (isText(style) && style.toString() == transparentRawValue) {
        m_backgroundStyle = BackgroundStyle::Transparent;
    }
    // Through the setter, so a partly stored shortcut is completed in the store.
    if (const auto shortcut = storedShortcut()) {
        // With only a key code stored, this writes modifiers 0 and an empty display text beside
        // it.
        setGlobalShortcut(shortcut);
    }
}

// The backend stays owned by this object. Writing the style or shortcut keys through this
// reference leaves the members unchanged, so the getters would go on returning the old values.
PreferencesBackend &AppSettings::defaults() const { return *m_defaults; }

AppSettings::BackgroundStyle AppSettings::backgroundStyle() const { return m_backgroundStyle; }

void AppSettings::setBackgroundStyle(BackgroundStyle style)
{
    // Compared before the member is overwritten. The store is written even when nothing changed,
    // which also puts a valid value in place of an unknown one.
    const bool changed = style != m_backgroundStyle;
    m_backgroundStyle = style;
    m_defaults->setValue(backgroundStyleKey,
        style == BackgroundStyle::Transparent ? transparentRawValue : lightRawValue);
    if (changed) {
        Q_EMIT backgroundStyleChanged(style);
    }
}

const std::optional<GlobalShortcut> &AppSettings::globalShortcut() const
{
    return m_globalShortcut;
}

void AppSettings::setGlobalShortcut(const std::optional<GlobalShortcut> &shortcut)
{
    // Member and store are both up to date before the signal goes out, so a receiver that calls
    // the getter sees the new shortcut.
    const bool changed = shortcut != m_globalShortcut;
    m_globalShortcut = shortcut;
    if (shortcut) {
        m_defaults->setValue(shortcutKeyCodeKey, shortcut->keyCode);
        m_defaults->setValue(shortcutModifiersKey, shortcut->carbonModifiers);
        m_defaults->setValue(shortcutDisplayKey, shortcut->display);
    } else {
        // The key code alone decides whether storedShortcut finds anything, so it has to go; the
        // other two follow so that no leftovers remain.
        m_defaults->remove(shortcutKeyCodeKey);
        m_defaults->remove(shortcutModifiersKey);
        m_defaults->remove(shortcutDisplayKey);
    }
    if (changed) {
        Q_EMIT globalShortcutChanged(m_globalShortcut);
    }
}

double AppSettings::windowWidth() const
{
    return toFiniteDouble(m_defaults->value(windowWidthKey));
}

double AppSettings::windowHeight() const
{
    return toFiniteDouble(m_defaults->value(windowHeightKey));
}

void AppSettings::setWindowSize(double width, double height)
{
    // Both numbers are stored as given, without a range check, and read back through
    // toFiniteDouble.
    m_defaults->setValue(windowWidthKey, width);
    m_defaults->setValue(windowHeightKey, height);
}

// A value outside 0 to 4294967295 or of the wrong type can only come from a hand-edited file; it
// counts as no shortcut and is left in the file as it is.
std::optional<GlobalShortcut> AppSettings::storedShortcut() const
{
    const QVariant keyCode = m_defaults->value(shortcutKeyCodeKey);
    // An invalid variant means the key is absent, the normal case when no shortcut is set.
    if (!keyCode.isValid()) {
        return std::nullopt;
    }
    const QVariant modifiers = m_defaults->value(shortcutModifiersKey);
    const auto code = toUInt32(keyCode);
    // Absent modifiers mean none, but modifiers that are present and unusable void the whole
    // shortcut: reading them as 0 would register the bare key.
    const auto mask = modifiers.isValid() ? toUInt32(modifiers) : std::optional<quint32>(0);
    if (!code || !mask) {
        return std::nullopt;
    }
    const QVariant display = m_defaults->value(shortcutDisplayKey);
    // The display text is only a label, so a wrong type empties it without discarding the
    // shortcut.
    return GlobalShortcut { *code, *mask, isText(display) ? display.toString() : QString() };
}
