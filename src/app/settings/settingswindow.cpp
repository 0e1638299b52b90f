#include "app/settings/settingswindow.h"

#include "app/settings/settingsview.h"
#include "platform/loginitem.h"
#include "views/paint/accessiblerole.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

SettingsWindow::SettingsWindow(AppSettings &settings, HotkeyManager &hotkeys,
    std::unique_ptr<LoginItem> loginItem, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_loginItem(std::move(loginItem))
    , m_view(new SettingsView(settings, hotkeys, *m_loginItem, this))
{
    // A dialog to assistive technology, not a bare pane; before the title asks for the interface.
    setAccessibleRole(this, QAccessible::Dialog);
    setWindowTitle(tr("Tovanel Settings"));
    setFocusPolicy(Qt::ClickFocus);
    // The only window with a title bar and a taskbar entry.
    setWindowIcon(QIcon::fromTheme(
        QStringLiteral(TOVANEL_APP_ID), QIcon(QStringLiteral(":/icons/" TOVANEL_APP_ID ".svg"))));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // As large as the view and never resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_view);
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::present()
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    layout()->activate();
    // The window manager's frame counts once it is known, from the first showing on.
    move(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(), screen->availableGeometry())
             .topLeft());
    // The window itself holds the focus when it opens, so no switch takes a Space unseen and the
    // first Tab goes to the first row.
    if (!isVisible()) {
        setFocus();
    }
    show();
    raise();
    activateWindow();
}

void SettingsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
