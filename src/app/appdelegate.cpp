/*
 * Owns the running program's parts and connects them: store, panels, tray icon, global shortcut,
 * settings window and the way out. The constructor makes only what does not depend on the notes;
 * start() loads the store and builds the rest in an order where each step uses what earlier ones
 * made. Requests to show the notes, from the tray, a shortcut or outside, end at the presenter,
 * which decides between the popover and the detached window. Quitting on the user's request passes
 * the quit guard first, while quit() goes straight to the event loop.
 */
#include "app/appdelegate.h"

#include "app/appearance.h"
#include "app/detachedwindow.h"
#include "app/floatingonmap.h"
#include "app/mainmenu.h"
#include "app/panelgeometry.h"
#include "app/panelpresenter.h"
#include "app/popoverwindow.h"
#include "app/quitguard.h"
#include "app/settingsview.h"
#include "app/settingswindow.h"
#include "app/statusitem.h"
#include "app/windowkeymonitor.h"
#include "platform/activationtoken.h"
#include "platform/globalshortcutsportal.h"
#include "platform/hotkeymanager.h"
#include "platform/qsettingspreferences.h"
#include "platform/x11compositing.h"
#include "platform/x11desktop.h"
#include "platform/xdgautostart.h"
#include "settings/appsettings.h"
#include "settings/portaltrigger.h"
#include "store/archivemodel.h"
#include "store/rescuecopy.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/contentview.h"
#include "views/notedocuments.h"
#include "views/noteeditor.h"
#include "views/notemodels.h"
#include "views/searchrunner.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {

// Only the exact value "1" counts; unset or any other text means no.
bool startDetachedRequested()
{
    return qEnvironmentVariable("TOVANEL_START_DETACHED") == QLatin1String("1");
}

} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
    , m_settings(new AppSettings(std::make_unique<QSettingsPreferences>(), this))
    , m_search(new SearchModel(this))
    , m_archive(new ArchiveModel(this))
    , m_hotkeyManager(new HotkeyManager(this))
{
}

AppDelegate::~AppDelegate() = default;

// The order matters: the store comes first because the guard, menu and panels take it, the menu
// before the panels it is attached to, and the panels before the appearance and key monitor that
// receive them.
void AppDelegate::start()
{
    m_store = std::make_unique<TabsStore>();
    const QStringList rescued
        = RescueCopy::existing(RescueCopy::candidateFolders(m_store->rootDirectory()));
    // value(0) gives a null string when there is no rescued copy, where at(0) would be out of
    // range.
    m_store->setRescuedFile(rescued.value(0));
    m_quitGuard = new QuitGuard(m_store.get(), this);
    m_mainMenu = new MainMenu(m_store.get(), m_search, m_archive, this);
    connect(m_mainMenu, &MainMenu::settingsRequested, this, &AppDelegate::showSettingsWindow);
    connect(m_mainMenu, &MainMenu::quitRequested, this, &AppDelegate::quitFromUser);
    // Notes are written before anything is torn down, whatever ends the run.
    connect(qApp, &QCoreApplication::aboutToQuit, m_quitGuard, &QuitGuard::finalSave);
    // The session manager asks for this at logout, so the notes are written while it still waits
    // for the program, not only at aboutToQuit.
    connect(qApp, &QGuiApplication::commitDataRequest, m_store.get(), &TabsStore::flush);

    buildPanels();
    m_appearance = new Appearance(m_settings, m_store.get(), m_popoverPanel, m_detachedPanel, this);
    m_appearance->apply();
    registerGlobalShortcut();
    createStatusItem();
    observeScreens();
    m_keyMonitor = new WindowKeyMonitor(models(), this);
    connect(
        m_keyMonitor, &WindowKeyMonitor::globalShortcutTyped, this, &AppDelegate::toggleFromHotkey);
    m_keyMonitor->watch(m_popoverPanel);
    m_keyMonitor->watch(m_detachedPanel);

    // Without a tray the detached window is the only way to the notes.
    if (startDetachedRequested() || !StatusItem::isTrayAvailable()) {
        m_presenter->showDetached();
    }
}

// Dereferences the store, so it may be called only after start() has created it.
NoteModels AppDelegate::models() const { return { *m_store, *m_search, *m_archive, *m_settings }; }

// Both panels get a content view of their own over one shared NoteDocuments, which must therefore
// exist before either view and outlive both.
void AppDelegate::buildPanels()
{
    m_documents = std::make_unique<NoteDocuments>(*m_store);
    auto *popoverContent = new ContentView(models(), *m_documents, Presentation::Popover);
    m_popover = std::make_unique<PopoverWindow>(popoverContent);
    m_popoverPanel = { m_popover.get(), popoverContent };
    auto *detachedContent = new ContentView(models(), *m_documents, Presentation::Detached);
    m_detached = std::make_unique<DetachedWindow>(detachedContent, rememberedSize());
    m_detachedPanel = { m_detached.get(), detachedContent };
    // Without a compositor, transparent corners would be painted black and no shadow would show.
    const bool composited = X11Desktop::compositorRunning();
    // The mask and the shadow are opposites: without a compositor the windows are cut to shape and
    // the detached one drops no shadow; with one it is the other way round.
    m_popover->setShapedByMask(!composited);
    m_detached->setShapedByMask(!composited);
    m_detached->setDropsShadow(composited);
    const bool blurred = composited && X11Compositing::blurBehindOffered();
    m_popover->setBlurredBehind(blurred);
    m_detached->setBlurredBehind(blurred);
    connect(m_detached.get(), &DetachedWindow::resizeFinished, this, &AppDelegate::saveWindowSize);
    m_mainMenu->attachTo(m_popover.get());
    m_mainMenu->attachTo(m_detached.get());
    runSearches();

    // The anchor is fetched through a callback because the status item is created only after the
    // panels; until then the callback returns an empty rectangle.
    m_presenter = new PanelPresenter(
        m_store.get(), m_popoverPanel, m_detachedPanel,
        [this] { return m_statusItem ? m_statusItem->anchor() : QRect(); },
        [this] { return rememberedSize(); }, this);
    // Wayland places a popup only next to a window of its own, never under a tray icon; with no
    // tray to point at, a popup has nothing to hold it open and vanishes at once. On Wayland the
    // detached window stands in, floating where the compositor tiles.
    const bool popupsPlaced = QGuiApplication::platformName() != QLatin1String("wayland");
    // The platform is fixed for the run and captured by value, but the tray is asked for each
    // time, as it can appear or go away while the program runs.
    m_presenter->setPopoverAvailable(
        [popupsPlaced] { return popupsPlaced && StatusItem::isTrayAvailable(); });
    if (!popupsPlaced) {
        new FloatingOnMap(m_detached.get());
    }
}

void AppDelegate::runSearches()
{
    m_searchRunner = std::make_unique<SearchRunner>(models());
    // The detached window stands in for the popover while it is open, so it is asked first.
    m_searchRunner->setEditorProvider([this]() -> FindEditor * {
        // Visibility is checked at each call, so a search follows the notes as they move between
        // the windows. With both hidden the result is null, and the caller has to expect that.
        for (const NotePanel<> panel :
            { NotePanel<>(m_detachedPanel), NotePanel<>(m_popoverPanel) }) {
            if (panel.window->isVisible()) {
                return panel.content->editor();
            }
        }
        return nullptr;
    });
    for (ContentView *content : { m_popoverPanel.content, m_detachedPanel.content }) {
        connect(content, &ContentView::searchCloseRequested, m_searchRunner.get(),
            &SearchRunner::closeSearch);
    }
    m_searchRunner->repaintWhenShown(m_popover.get());
    m_searchRunner->repaintWhenShown(m_detached.get());
}

void AppDelegate::registerGlobalShortcut()
{
    // The settings window applies every shortcut it records itself.
    connect(m_hotkeyManager, &HotkeyManager::pressed, this, &AppDelegate::toggleFromHotkey);
    m_hotkeyManager->apply(m_settings->globalShortcut());
    // No program may grab keys on Wayland: the desktop's portal binds the shortcut instead, asked
    // once the first window is up.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        QTimer::singleShot(0, this, &AppDelegate::bindShortcutThroughPortal);
    }
}

// Used on Wayland only. The signals are connected before the first bind, so that its answer is not
// missed.
void AppDelegate::bindShortcutThroughPortal()
{
    m_shortcutsPortal = new GlobalShortcutsPortal(this);
    connect(m_shortcutsPortal, &GlobalShortcutsPortal::activated, this,
        [this](const QString &activationToken) {
            // The token comes before the toggle: it is what lets the compositor give focus to the
            // window that the toggle shows.
            adoptActivationToken(activationToken);
            toggleFromHotkey();
        });
    connect(m_shortcutsPortal, &GlobalShortcutsPortal::stateChanged, this,
        &AppDelegate::showPortalStateInSettings);
    // A cleared shortcut is bound as an empty trigger, so that clearing reaches the portal as
    // well.
    const auto bind = [this](const std::optional<GlobalShortcut> &shortcut) {
        m_shortcutsPortal->bind(shortcut ? portalTrigger(*shortcut) : QString());
    };
    // Each shortcut recorded or cleared in the settings window is bound again.
    connect(m_settings, &AppSettings::globalShortcutChanged, m_shortcutsPortal, bind);
    bind(m_settings->globalShortcut());
}

// Called from both sides, as either the portal's answer or the settings window may come first.
// Whichever is second finds both pointers set and passes the state on.
void AppDelegate::showPortalStateInSettings()
{
    if (m_settingsWindow && m_shortcutsPortal) {
        m_settingsWindow->view()->setBoundThroughPortal(m_shortcutsPortal->isBound());
    }
}

void AppDelegate::createStatusItem()
{
    m_statusItem = new StatusItem(this);
    connect(m_statusItem, &StatusItem::clicked, this, &AppDelegate::toggleUI);
    connect(m_statusItem, &StatusItem::settingsRequested, this, &AppDelegate::showSettingsWindow);
    connect(m_statusItem, &StatusItem::quitRequested, this, &AppDelegate::quitFromUser);
    // The store was loaded earlier and may already have failed to save; the signal connected next
    // only tells of later changes.
    m_statusItem->setSaveFailure(m_store->saveFailure());
    connect(m_store.get(), &TabsStore::saveFailureChanged, m_statusItem,
        [this] { m_statusItem->setSaveFailure(m_store->saveFailure()); });
    connect(m_popover.get(), &PopoverWindow::rightPressedOutside, m_statusItem,
        &StatusItem::rightPressedWhilePanelOpen);
}

// A screen must be watched one by one for its available area, so those present now and those added
// later go through the same lambda.
void AppDelegate::observeScreens()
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

// The presenter is null until start() has built the panels, so an early request is dropped.
void AppDelegate::toggleUI()
{
    if (m_presenter) {
        m_presenter->toggleFromTray();
    }
}

void AppDelegate::toggleFromHotkey()
{
    if (m_presenter) {
        // Handed to the status item instead of run directly, since the popover is placed by the
        // icon's anchor. A click on the tray icon needs no such detour.
        m_statusItem->whenPlaced([this] { m_presenter->toggleFromHotkey(); });
    }
}

void AppDelegate::showPanel()
{
    if (m_presenter) {
        m_statusItem->whenPlaced([this] { m_presenter->bringToFront(); });
    }
}

// Asks nothing, yet the notes are still saved, as the guard's finalSave hangs on aboutToQuit.
void AppDelegate::quit() { QCoreApplication::quit(); }

void AppDelegate::quitFromUser()
{
    // Picks the window that is on screen, the detached one first, for the guard to ask over; null
    // when the notes are hidden. The casts give the branches one common type.
    QWidget *shown = m_detached->isVisible() ? static_cast<QWidget *>(m_detached.get())
        : m_popover->isVisible()             ? static_cast<QWidget *>(m_popover.get())
                                             : nullptr;
    if (m_quitGuard->confirmQuit(shown)) {
        QCoreApplication::quit();
    }
}

// Before start() there is no guard, and the status is 0.
int AppDelegate::exitStatus() const { return m_quitGuard ? m_quitGuard->exitStatus() : 0; }

void AppDelegate::showSettingsWindow()
{
    // Built on first request and kept for later ones. Portal states announced before then found no
    // window to show them, so the current one is passed on here.
    if (!m_settingsWindow) {
        m_settingsWindow = std::make_unique<SettingsWindow>(
            *m_settings, *m_hotkeyManager, std::make_unique<XdgAutostart>());
        showPortalStateInSettings();
    }
    m_settingsWindow->present();
}

void AppDelegate::saveWindowSize(const QSize &size)
{
    m_settings->setWindowSize(size.width(), size.height());
}

// Reads back what saveWindowSize() stored. It gives the detached window its first size, and the
// presenter calls it again whenever it needs the latest.
QSize AppDelegate::rememberedSize() const
{
    return rememberedPanelSize(m_settings->windowWidth(), m_settings->windowHeight());
}
