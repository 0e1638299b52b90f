#include "app/appshell.h"

#include "app/appcommands.h"
#include "app/appearance.h"
#include "app/panelpresenter.h"
#include "app/quitguard.h"
#include "app/settings/settingsview.h"
#include "app/settings/settingswindow.h"
#include "app/tray/trayicon.h"
#include "app/tray/trayiconarea.h"
#include "app/windowkeymonitor.h"
#include "app/windows/afterfirstframe.h"
#include "app/windows/detachedwindow.h"
#include "app/windows/floatingonmap.h"
#include "app/windows/panelgeometry.h"
#include "app/windows/popoverwindow.h"
#include "platform/activationtoken.h"
#include "platform/globalshortcutsportal.h"
#include "platform/hotkeymanager.h"
#include "platform/plasmashell.h"
#include "platform/statusnotifiertokens.h"
#include "platform/x11compositing.h"
#include "platform/x11desktop.h"
#include "platform/xdgautostart.h"
#include "settings/appsettings.h"
#include "settings/portaltrigger.h"
#include "settings/qsettingspreferences.h"
#include "store/archivemodel.h"
#include "store/rescuecopy.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/contentview.h"
#include "views/editor/notedocuments.h"
#include "views/editor/noteeditor.h"
#include "views/find/searchrunner.h"
#include "views/notemodels.h"

#include <QApplication>
#include <QDateTime>
#include <QScreen>
#include <QTimer>

namespace {

bool startDetachedRequested()
{
    return qEnvironmentVariable("TOVANEL_START_DETACHED") == QLatin1String("1");
}

bool popupsPlaced() { return QGuiApplication::platformName() != QLatin1String("wayland"); }

} // namespace

AppShell::AppShell(QObject *parent)
    : QObject(parent)
    , m_settings(new AppSettings(std::make_unique<QSettingsPreferences>(), this))
    , m_search(new SearchModel(this))
    , m_archive(new ArchiveModel(this))
    , m_hotkeyManager(new HotkeyManager(this))
{
}

AppShell::~AppShell() = default;

void AppShell::start()
{
    m_store = std::make_unique<TabsStore>();
    // Rescue copies a month old have had their notice long enough.
    const QStringList rescueFolders = RescueCopy::candidateFolders(m_store->rootDirectory());
    RescueCopy::removeOlderThan(rescueFolders, QDateTime::currentDateTime().addDays(-30));
    m_store->setRescuedFile(RescueCopy::existing(rescueFolders, m_store->rootDirectory()).value(0));
    m_quitGuard = new QuitGuard(m_store.get(), this);
    m_commands = new AppCommands(m_store.get(), m_search, m_archive, this);
    connect(m_commands, &AppCommands::settingsRequested, this, &AppShell::showSettingsWindow);
    connect(m_commands, &AppCommands::quitRequested, this, &AppShell::quitFromUser);
    // Notes are written before anything is torn down, whatever ends the run.
    connect(qApp, &QCoreApplication::aboutToQuit, m_quitGuard, &QuitGuard::finalSave);
    connect(qApp, &QGuiApplication::commitDataRequest, m_store.get(), &TabsStore::flush);

    m_documents = std::make_unique<NoteDocuments>(*m_store);
    m_appearance = new Appearance(m_settings, m_store.get(), this);
    runSearches();
    m_keyMonitor = new WindowKeyMonitor(models(), this);
    connect(
        m_keyMonitor, &WindowKeyMonitor::globalShortcutTyped, this, &AppShell::toggleFromHotkey);
    presentPanels();
    registerGlobalShortcut();
    createTrayIcon();
    observeScreens();

    // Without a tray the detached window is the only way to the notes.
    if (startDetachedRequested() || !TrayIcon::isTrayAvailable()) {
        m_presenter->showDetached();
        new AfterFirstFrame(m_detached.get(), m_trayIcon, [this] { m_trayIcon->start(); });
        return;
    }
    QTimer::singleShot(0, m_trayIcon, &TrayIcon::start);
    if (popupsPlaced()) {
        // Made on the first turn of the event loop, once the icon is on its way into the tray, so
        // that the first click opens it at once; the detached window is made when the popover is
        // first torn off.
        QTimer::singleShot(0, this, [this] { (void)popoverPanel(); });
    } else {
        detachedPanel();
    }
}

NoteModels AppShell::models() const { return { *m_store, *m_search, *m_archive, *m_settings }; }

void AppShell::presentPanels()
{
    // Without a compositor, transparent corners would be painted black and no shadow would show.
    m_composited = X11Desktop::compositorRunning();
    m_blurred = m_composited && X11Compositing::blurBehindOffered();
    m_presenter = new PanelPresenter(
        m_store.get(), [this] { return popoverPanel(); }, [this] { return detachedPanel(); },
        [this] { return m_trayIcon ? m_trayIcon->anchor() : QRect(); },
        [this] { return rememberedSize(); }, this);
    // Wayland places a popup only next to a window of its own, never under a tray icon; with no
    // tray to point at, a popup has nothing to hold it open and vanishes at once. On Wayland the
    // detached window stands in, floating where the compositor tiles.
    m_presenter->setPopoverAvailable([] { return popupsPlaced() && TrayIcon::isTrayAvailable(); });
    // Plasma's Wayland session lets a window be placed, and its host says where the icon was
    // clicked: the icon is around that point. The window then clears the panel, which Qt does
    // not take out of the available area there.
    m_presenter->setDetachedAnchor([]() -> std::optional<QRect> {
        const std::optional<QPoint> click = lastActivationPoint();
        if (!click || !PlasmaShell::isOffered()) {
            return std::nullopt;
        }
        const QPoint reach(trayIconReach, trayIconReach);
        return QRect(*click - reach, *click + reach);
    });
}

NotePanel<PopoverWindow> AppShell::popoverPanel()
{
    if (!m_popover) {
        auto *content = new ContentView(models(), *m_documents, Presentation::Popover);
        m_popover = std::make_unique<PopoverWindow>(content);
        m_popoverPanel = { m_popover.get(), content };
        m_popover->setShapedByMask(!m_composited);
        m_popover->setBlurredBehind(m_blurred);
        connect(m_popover.get(), &PopoverWindow::rightPressedOutside, m_trayIcon,
            &TrayIcon::rightPressedWhilePanelOpen);
        m_appearance->style(m_popoverPanel);
        attachPanel(m_popoverPanel);
    }
    return m_popoverPanel;
}

NotePanel<DetachedWindow> AppShell::detachedPanel()
{
    if (!m_detached) {
        auto *content = new ContentView(models(), *m_documents, Presentation::Detached);
        m_detached = std::make_unique<DetachedWindow>(content, rememberedSize());
        m_detachedPanel = { m_detached.get(), content };
        m_detached->setShapedByMask(!m_composited);
        m_detached->setDropsShadow(m_composited);
        m_detached->setBlurredBehind(m_blurred);
        connect(m_detached.get(), &DetachedWindow::resizeFinished, this, &AppShell::saveWindowSize);
        if (!popupsPlaced()) {
            new FloatingOnMap(m_detached.get());
        }
        m_appearance->style(m_detachedPanel);
        attachPanel(m_detachedPanel);
    }
    return m_detachedPanel;
}

void AppShell::attachPanel(NotePanel<> panel)
{
    m_commands->attachTo(panel.window);
    connect(panel.content, &ContentView::searchCloseRequested, m_searchRunner.get(),
        &SearchRunner::closeSearch);
    m_searchRunner->repaintWhenShown(panel.window);
    m_keyMonitor->watch(panel);
}

void AppShell::runSearches()
{
    m_searchRunner = std::make_unique<SearchRunner>(models());
    // The detached window stands in for the popover while it is open, so it is asked first.
    m_searchRunner->setEditorProvider([this]() -> FindEditor * {
        for (const NotePanel<> panel :
            { NotePanel<>(m_detachedPanel), NotePanel<>(m_popoverPanel) }) {
            if (panel.window && panel.window->isVisible()) {
                return panel.content->editor();
            }
        }
        return nullptr;
    });
}

void AppShell::registerGlobalShortcut()
{
    // The settings window applies every shortcut it records itself.
    connect(m_hotkeyManager, &HotkeyManager::pressed, this, &AppShell::toggleFromHotkey);
    m_hotkeyManager->apply(m_settings->globalShortcut());
    // No program may grab keys on Wayland: the desktop's portal binds the shortcut instead, asked
    // once the first window is up.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        QTimer::singleShot(0, this, &AppShell::bindShortcutThroughPortal);
    }
}

void AppShell::bindShortcutThroughPortal()
{
    m_shortcutsPortal = new GlobalShortcutsPortal(this);
    connect(m_shortcutsPortal, &GlobalShortcutsPortal::activated, this,
        [this](const QString &activationToken) {
            adoptActivationToken(activationToken);
            toggleFromHotkey();
        });
    connect(m_shortcutsPortal, &GlobalShortcutsPortal::stateChanged, this,
        &AppShell::showPortalStateInSettings);
    const auto bind = [this](const std::optional<GlobalShortcut> &shortcut) {
        m_shortcutsPortal->bind(shortcut ? portalTrigger(*shortcut) : QString());
    };
    // Each shortcut recorded or cleared in the settings window is bound again.
    connect(m_settings, &AppSettings::globalShortcutChanged, m_shortcutsPortal, bind);
    bind(m_settings->globalShortcut());
}

void AppShell::showPortalStateInSettings()
{
    if (m_settingsWindow && m_shortcutsPortal) {
        m_settingsWindow->view()->setBoundThroughPortal(m_shortcutsPortal->isBound());
    }
}

void AppShell::createTrayIcon()
{
    m_trayIcon = new TrayIcon(this);
    connect(m_trayIcon, &TrayIcon::clicked, this, &AppShell::toggleUI);
    connect(m_trayIcon, &TrayIcon::showRequested, this, &AppShell::showPanel);
    connect(m_trayIcon, &TrayIcon::settingsRequested, this, &AppShell::showSettingsWindow);
    connect(m_trayIcon, &TrayIcon::quitRequested, this, &AppShell::quitFromUser);
    m_trayIcon->setSaveFailure(m_store->saveFailure());
    connect(m_store.get(), &TabsStore::saveFailureChanged, m_trayIcon,
        [this] { m_trayIcon->setSaveFailure(m_store->saveFailure()); });
}

void AppShell::observeScreens()
{
    const auto watchScreen = [this](QScreen *screen) {
        connect(screen, &QScreen::availableGeometryChanged, m_presenter,
            &PanelPresenter::screensDidChange);
    };
    for (QScreen *screen : QGuiApplication::screens()) {
        watchScreen(screen);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watchScreen](QScreen *screen) {
        watchScreen(screen);
        m_presenter->screensDidChange();
    });
    // Queued: the removed screen is still listed while the signal runs.
    connect(qApp, &QGuiApplication::screenRemoved, m_presenter, &PanelPresenter::screensDidChange,
        Qt::QueuedConnection);
}

void AppShell::toggleUI()
{
    if (m_presenter) {
        m_presenter->toggleFromTray();
    }
}

void AppShell::toggleFromHotkey()
{
    if (m_presenter) {
        m_trayIcon->whenPlaced([this] { m_presenter->toggleFromHotkey(); });
    }
}

void AppShell::showPanel()
{
    if (m_presenter) {
        m_trayIcon->whenPlaced([this] { m_presenter->bringToFront(); });
    }
}

void AppShell::quit() { QCoreApplication::quit(); }

void AppShell::quitFromUser()
{
    QWidget *shown = nullptr;
    if (m_detached && m_detached->isVisible()) {
        shown = m_detached.get();
    } else if (m_popover && m_popover->isVisible()) {
        shown = m_popover.get();
    }
    if (m_quitGuard->confirmQuit(shown)) {
        QCoreApplication::quit();
    }
}

int AppShell::exitStatus() const { return m_quitGuard ? m_quitGuard->exitStatus() : 0; }

void AppShell::showSettingsWindow()
{
    if (!m_settingsWindow) {
        m_settingsWindow = std::make_unique<SettingsWindow>(
            *m_settings, *m_hotkeyManager, std::make_unique<XdgAutostart>());
        showPortalStateInSettings();
    }
    m_settingsWindow->present();
}

void AppShell::saveWindowSize(const QSize &size)
{
    m_settings->setWindowSize(size.width(), size.height());
}

QSize AppShell::rememberedSize() const
{
    return rememberedPanelSize(m_settings->windowWidth(), m_settings->windowHeight());
}
