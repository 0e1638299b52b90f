/*
 * Lays out the settings rows and joins each control to what it changes. The login switch asks the
 * login item, the style switch writes to the settings, and a new shortcut is read from the
 * settings and applied to the hotkey manager, whose registration the status line then describes.
 * Recording suspends the hotkeys until it ends. The portal line and the desktop hint are built
 * only where the hotkey manager cannot grab keys, and at most one of them is shown at a time.
 */
#include "app/settings/settingsview.h"

#include "app/settings/shortcutrecorder.h"
#include "app/settings/shortcutstatus.h"
#include "app/settings/toggleswitch.h"
#include "platform/hotkeymanager.h"
#include "platform/loginitem.h"
#include "platform/togglecommand.h"
#include "settings/appsettings.h"
#include "views/paint/labelcolors.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int margin = 20;
constexpr int rowWidth = SettingsView::viewWidth - 2 * margin;
constexpr int itemSpacing = 14;
constexpr int rowSpacing = 12;
constexpr int noteSpacing = 6;
constexpr int notePixelSize = 11;
constexpr int copiedMs = 1500;

// The colour is worked out at each paint, so the line follows a change of palette without keeping
// anything.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget *parent)
        : QWidget(parent)
    {
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), LabelColors::text(palette(), 0.1));
    }
};

// Small print in the secondary colour, wrapped to the row's width.
QLabel *noteLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont small = label->font();
    small.setPixelSize(notePixelSize);
    label->setFont(small);
    label->setWordWrap(true);
    // Fixed, so the label's height is measured for the width it really gets.
    label->setFixedWidth(rowWidth);
    // The desktop's dimmed text, which follows a change of its palette.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

SettingsView::SettingsView(
    AppSettings &settings, HotkeyManager &hotkeys, LoginItem &loginItem, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_hotkeys(hotkeys)
    , m_loginItem(loginItem)
    , m_launchAtLogin(new ToggleSwitch(this))
    , m_transparent(new ToggleSwitch(this))
    , m_recorder(new ShortcutRecorder(settings, this))
    , m_status(noteLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(itemSpacing);
    // Ties the view to its layout's size hint, so its height follows when one of the lines under
    // the recorder appears or goes away.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(buildRow(tr("Launch at login"), m_launchAtLogin));
    layout->addWidget(new Divider(this));
    layout->addWidget(buildRow(tr("Transparent background"), m_transparent));
    layout->addWidget(new Divider(this));

    auto *shortcut = new QVBoxLayout;
    shortcut->setSpacing(noteSpacing);
    shortcut->addWidget(buildRow(tr("Global shortcut"), m_recorder));
    shortcut->addWidget(m_status);
    if (!HotkeyManager::canGrab()) {
        m_portalLine = noteLabel(this);
        m_portalLine->setText(tr("Bound through the desktop's shortcut portal"));
        m_desktopHint = buildDesktopShortcutHint();
        shortcut->addWidget(m_portalLine);
        shortcut->addWidget(m_desktopHint);
        // Starts with the hint shown and the portal line hidden; without this call both would be
        // visible together.
        setBoundThroughPortal(false);
    }
    layout->addLayout(shortcut);

    // Set before the signal is connected, so showing the present state cannot itself register or
    // remove the login item.
    m_launchAtLogin->showChecked(m_loginItem.isEnabled());
    connect(m_launchAtLogin, &ToggleSwitch::toggled, this, &SettingsView::onLaunchAtLoginToggled);

    // Serves both the first state and later changes, so the switch also follows a style set from
    // elsewhere. Any style but Transparent shows as off.
    const auto showStyle = [this](AppSettings::BackgroundStyle style) {
        m_transparent->showChecked(style == AppSettings::BackgroundStyle::Transparent);
    };
    showStyle(m_settings.backgroundStyle());
    connect(&m_settings, &AppSettings::backgroundStyleChanged, this, showStyle);
    connect(m_transparent, &ToggleSwitch::toggled, this, [this](bool on) {
        m_settings.setBackgroundStyle(
            on ? AppSettings::BackgroundStyle::Transparent : AppSettings::BackgroundStyle::Light);
    });

    connect(
        m_recorder, &ShortcutRecorder::recordingChanged, this, &SettingsView::onRecordingChanged);
    connect(m_recorder, &ShortcutRecorder::shortcutChanged, this, &SettingsView::onShortcutChanged);
    showShortcutStatus();
}

QWidget *SettingsView::buildRow(const QString &label, QWidget *control)
{
    auto *row = new QWidget(this);
    row->setFixedWidth(rowWidth);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    auto *text = new QLabel(label, row);
    layout->addWidget(text, 0, Qt::AlignVCenter);
    // The stretch takes up the free width, which keeps the label at the left edge and the control
    // at the right.
    layout->addStretch();
    layout->addWidget(control, 0, Qt::AlignVCenter);
    // The label is a separate widget with no link to the control, so a screen reader gets its text
    // from here.
    control->setAccessibleName(label);
    return row;
}

QWidget *SettingsView::buildDesktopShortcutHint()
{
    auto *hint = new QWidget(this);
    auto *layout = new QVBoxLayout(hint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(noteSpacing);
    QLabel *explanation = noteLabel(hint);
    explanation->setText(QStringLiteral(
        "This desktop sets global shortcuts in its own keyboard settings. Add one there that "
        "runs this command:"));
    layout->addWidget(explanation);

    auto *commandRow = new QHBoxLayout;
    commandRow->setSpacing(rowSpacing);
    const QString command = toggleCommand();
    // A field, so a long path scrolls inside the row and can still be selected whole.
    auto *commandText = new QLineEdit(command, hint);
    commandText->setReadOnly(true);
    commandText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    commandText->setAccessibleName(tr("Command"));
    // A line edit puts its cursor at the end of its text, which would scroll a long command to its
    // tail; position 0 shows the beginning.
    commandText->setCursorPosition(0);
    auto *copy = new QPushButton(tr("Copy"), hint);
    copy->setAccessibleName(tr("Copy the command"));
    // The command is captured by value, so the whole of it is copied whatever is selected in the
    // field, and the lambda does not depend on this function's locals.
    connect(copy, &QPushButton::clicked, this, [copy, command] {
        QGuiApplication::clipboard()->setText(command);
        copy->setText(tr("Copied"));
        // With the button as context, the delayed call is dropped if the button is destroyed
        // within the 1.5 seconds.
        QTimer::singleShot(copiedMs, copy, [copy] { copy->setText(tr("Copy")); });
    });
    commandRow->addWidget(commandText, 1);
    commandRow->addWidget(copy);
    layout->addLayout(commandRow);
    return hint;
}

void SettingsView::onLaunchAtLoginToggled(bool on)
{
    const bool done = on ? m_loginItem.registerItem() : m_loginItem.unregisterItem();
    // A refused request leaves the switch where the system really is.
    if (!done) {
        m_launchAtLogin->showChecked(m_loginItem.isEnabled());
    }
}

void SettingsView::onRecordingChanged(bool recording)
{
    // Held by us, the combination would never reach the recorder.
    if (recording) {
        m_hotkeys.suspend();
    } else {
        // Resumed before the status is read, so the line describes the registration after the
        // pause and not during it.
        m_hotkeys.resume();
        showShortcutStatus();
    }
}

void SettingsView::onShortcutChanged()
{
    // The signal's handler takes no shortcut; the settings are the one source, for a cleared
    // shortcut too. apply() has to come first, because the status is worked out from the
    // registration it leaves behind.
    m_hotkeys.apply(m_settings.globalShortcut());
    showShortcutStatus();
}

void SettingsView::showShortcutStatus()
{
    const QString status = shortcutStatus(m_hotkeys.registration(), m_settings.globalShortcut());
    m_status->setText(status);
    // An empty status hides the label instead of leaving a blank line, and a hidden widget takes
    // no room in the layout.
    m_status->setVisible(!status.isEmpty());
}

void SettingsView::setBoundThroughPortal(bool bound)
{
    // Where keys can be grabbed neither widget exists and the call does nothing. Both are made
    // together in the constructor, so testing one pointer covers the other.
    if (m_portalLine) {
        m_portalLine->setVisible(bound);
        m_desktopHint->setVisible(!bound);
    }
}

void SettingsView::showEvent(QShowEvent *event)
{
    // Otherwise the login item is read only at construction and after a refused toggle, so a
    // change made while the view was hidden would go unseen.
    m_launchAtLogin->showChecked(m_loginItem.isEnabled());
    showShortcutStatus();
    QWidget::showEvent(event);
}

void SettingsView::hideEvent(QHideEvent *event)
{
    // Recording keeps the hotkeys suspended, so one left running in a hidden view would leave the
    // global shortcut dead.
    m_recorder->stopRecording();
    QWidget::hideEvent(event);
}
