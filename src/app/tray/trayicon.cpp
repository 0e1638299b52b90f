#include "app/tray/trayicon.h"

#include "app/tray/icontint.h"
#include "app/tray/trayhostbehaviour.h"
#include "app/tray/symbolicicon.h"

#include "platform/kdepalettewatch.h"
#include "platform/statusnotifiertokens.h"
#include "platform/statusnotifierwatch.h"
#include "platform/x11desktop.h"
#include "platform/x11traymanagerwatch.h"
#include "store/savefailures.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

namespace {

constexpr int trayWatchMs = 2000;
// Trays that never give a geometry (StatusNotifierItem hosts) cost this wait only at start.
constexpr qint64 placingPeriodMs = 2000;
constexpr int placedPollMs = 50;
constexpr int placedPolls = 20;
} // namespace

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
    , m_hostWatch(new StatusNotifierWatch(this))
{
    connect(m_hostWatch, &StatusNotifierWatch::hostAppeared, this, &TrayIcon::onTrayHostAppeared);
    qApp->installEventFilter(this);
    m_sinceCreation.start();
}

void TrayIcon::start()
{
    if (m_menu) {
        return;
    }
    buildStatusMenu();
    m_hostWatch->start();
    if (isTrayAvailable()) {
        createIcon();
    } else if (QGuiApplication::platformName() == u"xcb") {
        waitForXEmbedTray();
    }
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::isTrayAvailable()
{
    return StatusNotifierWatch::isHostRegistered() || X11Desktop::systemTrayRunning();
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        recolour();
    }
    return QObject::eventFilter(watched, event);
}

std::optional<QColor> TrayIcon::panelBehindIcon() const
{
    if (!isPlaced()) {
        return std::nullopt;
    }
    // A frame just outside the icon: the panel, whatever the icon draws.
    const QRect around = m_icon->geometry().adjusted(-2, -2, 2, 2);
    QScreen *screen = QGuiApplication::screenAt(around.center());
    if (!screen) {
        return std::nullopt;
    }
    const QRect onScreen = around.intersected(screen->geometry());
    const QPixmap shot = screen->grabWindow(0, onScreen.x() - screen->geometry().x(),
        onScreen.y() - screen->geometry().y(), onScreen.width(), onScreen.height());
    return panelColour(shot.toImage());
}

void TrayIcon::recolour()
{
    if (!m_icon) {
        return;
    }
    const QColor text = QGuiApplication::palette().color(QPalette::WindowText);
    if (!m_onBus) {
        const QColor colour
            = glyphColour(X11Desktop::systemTrayForeground(), panelBehindIcon(), text);
        if (colour != m_iconColour) {
            m_iconColour = colour;
            m_icon->setIcon(symbolicTrayIcon(colour, false));
        }
        return;
    }
    // Most hosts on the bus draw the icon of the theme by its name; the pixmaps are for the
    // others, which say nothing of their panel, so the glyph gets a halo that reads on any.
    if (text != m_iconColour) {
        m_iconColour = text;
        const bool named = hostRecoloursNamedIcon(m_hostProcess);
        m_icon->setIcon(symbolicTrayIcon(text, named,
            named ? std::nullopt : std::optional(glyphColour(std::nullopt, text, text))));
    }
}

void TrayIcon::createIcon()
{
    m_icon = new QSystemTrayIcon(this);
    m_icon->setToolTip(toolTip());
    // StatusNotifierItem hosts drop the click position; on X11 the pointer is still there.
    connect(m_icon, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger) {
                // The panel may have changed its theme since: the icon follows at the next click.
                recolour();
                m_lastClick = QCursor::pos();
                Q_EMIT clicked(anchor());
            }
        });
    m_icon->setContextMenu(m_menu.get());
    // Qt docks the icon on the bus where a host is registered, else in an XEmbed tray.
    m_onBus = StatusNotifierWatch::isHostRegistered();
    m_hostProcess = m_onBus ? StatusNotifierWatch::watcherProcessName() : QString();
    if (m_onBus
        && hostShowsMenuOnClick(m_hostProcess, qEnvironmentVariable("XDG_CURRENT_DESKTOP"))) {
        offerNotesInMenu();
    }
    recolour();
    m_icon->show();
    if (m_onBus) {
        acceptActivationTokens([this] { return m_icon->icon(); }, [this] { return toolTip(); });
        // Plasma recolours the icon it finds by name only when told the icon changed.
        auto *schemes = new KdePaletteWatch(this);
        connect(schemes, &KdePaletteWatch::paletteChanged, this, [this] {
            m_iconColour = QColor();
            recolour();
        });
    }
    // Once the tray has placed the icon, the panel behind it is known; a tray that replaces it
    // (a panel restarted in another theme) has another panel.
    if (!m_onBus) {
        afterPlacing([this] { recolour(); });
        auto *trays = new X11TrayManagerWatch(this);
        connect(trays, &X11TrayManagerWatch::trayChanged, this,
            [this] { afterPlacing([this] { recolour(); }); });
    }
}

void TrayIcon::setSaveFailure(const QString &reason)
{
    m_saveFailure = reason;
    if (m_icon) {
        m_icon->setToolTip(toolTip());
    }
}

QString TrayIcon::toolTip() const
{
    // The program's name (untranslated), and below it what went wrong.
    const QString name = QStringLiteral("Tovanel");
    return m_saveFailure.isEmpty() ? name
                                   : name + QLatin1Char('\n') + saveFailureMessage(m_saveFailure);
}

bool TrayIcon::isPlaced() const
{
    if (!m_icon) {
        return false;
    }
    // Until the tray has embedded it, the icon's window waits at the screen's origin.
    const QRect geometry = m_icon->geometry();
    return geometry.isValid() && !geometry.isEmpty() && geometry.topLeft() != QPoint(0, 0);
}

QRect TrayIcon::anchor() const
{
    return isPlaced() ? m_icon->geometry() : QRect(QCursor::pos(), QSize(1, 1));
}

void TrayIcon::whenPlaced(std::function<void()> action)
{
    if (isPlaced() || !isTrayAvailable() || m_sinceCreation.elapsed() > placingPeriodMs) {
        action();
        return;
    }
    afterPlacing(std::move(action));
}

void TrayIcon::afterPlacing(std::function<void()> action)
{
    auto *poll = new QTimer(this);
    poll->setInterval(placedPollMs);
    connect(poll, &QTimer::timeout, this, [this, poll, action, polls = 0]() mutable {
        if (isPlaced() || ++polls >= placedPolls) {
            poll->deleteLater();
            poll->stop();
            action();
        }
    });
    poll->start();
}

void TrayIcon::rightPressedWhilePanelOpen(const QPoint &globalPos)
{
    const TrayIconArea area { isPlaced() ? m_icon->geometry() : QRect(), m_lastClick };
    if (m_menu && pressHitsTrayIcon(globalPos, area)) {
        m_menu->popup(globalPos);
    }
}

void TrayIcon::buildStatusMenu()
{
    m_menu = std::make_unique<QMenu>();
    m_menu->addAction(tr("Settings…"), this, &TrayIcon::settingsRequested);
    m_menu->addSeparator();
    QAction *quit = m_menu->addAction(tr("Quit Tovanel"), this, &TrayIcon::quitRequested);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TrayIcon::offerNotesInMenu()
{
    QAction *first = m_menu->actions().value(0);
    auto *show = new QAction(tr("Show Notes"), m_menu.get());
    connect(show, &QAction::triggered, this, &TrayIcon::showRequested);
    m_menu->insertAction(first, show);
    m_menu->insertSeparator(first);
}

void TrayIcon::onTrayHostAppeared()
{
    m_trayWatch.stop();
    if (!m_icon) {
        createIcon();
        return;
    }
    // A restarted host knows nothing of the icon until it registers anew; it may have come back
    // in another theme.
    m_icon->hide();
    m_icon->show();
    if (!m_onBus) {
        afterPlacing([this] { recolour(); });
    }
}

void TrayIcon::waitForXEmbedTray()
{
    // Autostart often runs before the desktop's panel: an XEmbed tray says nothing on the bus,
    // so look for one now and then until it is there.
    m_trayWatch.setInterval(trayWatchMs);
    connect(&m_trayWatch, &QTimer::timeout, this, [this] {
        if (X11Desktop::systemTrayRunning()) {
            onTrayHostAppeared();
        }
    });
    m_trayWatch.start();
}
