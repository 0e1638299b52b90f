#pragma once

#include "settings/globalshortcut.h"
#include "settings/preferencesbackend.h"

#include <QObject>

#include <memory>
#include <optional>

// The user's lasting preferences: the background style, the global shortcut and the detached
// window's remembered size. Loaded from the backend once, at construction; every assignment
// writes through at once, also when the value did not change, while the ...Changed signals fire
// only on a real change, after the new value is stored and written.
class AppSettings final : public QObject {
    Q_OBJECT
    Q_PROPERTY(BackgroundStyle backgroundStyle READ backgroundStyle WRITE setBackgroundStyle NOTIFY
            backgroundStyleChanged)

public:
    enum class BackgroundStyle { Light, Transparent };
    Q_ENUM(BackgroundStyle)

    explicit AppSettings(std::unique_ptr<PreferencesBackend> defaults, QObject *parent = nullptr);

    PreferencesBackend &defaults() const;

    BackgroundStyle backgroundStyle() const;
    void setBackgroundStyle(BackgroundStyle style);

    const std::optional<GlobalShortcut> &globalShortcut() const;
    void setGlobalShortcut(const std::optional<GlobalShortcut> &shortcut);

    // Content size in logical pixels; 0 for a side that is absent or not a finite number.
    double windowWidth() const;
    double windowHeight() const;
    void setWindowSize(double width, double height);

Q_SIGNALS:
    void backgroundStyleChanged(AppSettings::BackgroundStyle style);
    void globalShortcutChanged(const std::optional<GlobalShortcut> &shortcut);

private:
    std::optional<GlobalShortcut> storedShortcut() const;

    std::unique_ptr<PreferencesBackend> m_defaults;
    BackgroundStyle m_backgroundStyle = BackgroundStyle::Light;
    std::optional<GlobalShortcut> m_globalShortcut;
};
