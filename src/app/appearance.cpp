/*
 * Puts the light or the translucent look on each registered panel and keeps the popover's chrome
 * matched to the active note. Both style() overloads record a panel and run apply(), which
 * restyles the whole list and ends in recolourChrome(). Tab and paper changes go straight to
 * recolourChrome(). Panels are not taken off the list again, so a registered window has to stay
 * alive as long as apply() can run.
 */
#include "app/appearance.h"

#include "app/windows/detachedwindow.h"
#include "app/windows/popoverwindow.h"
#include "settings/appsettings.h"
#include "store/tabsstore.h"
#include "views/contentview.h"
#include "views/paint/paperchrome.h"

#include <QPalette>
#include <QWidget>

namespace {

QPalette lightPalette()
{
    // The one-colour constructor derives the other roles from this grey; the calls below replace
    // those that need a fixed colour.
    QPalette palette(QColor(236, 236, 236));
    const QColor label(0, 0, 0, 217);
    palette.setColor(QPalette::WindowText, label);
    palette.setColor(QPalette::Text, label);
    palette.setColor(QPalette::ButtonText, label);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 64));
    palette.setColor(QPalette::Highlight, QColor(179, 215, 255));
    palette.setColor(QPalette::HighlightedText, label);
    return palette;
}

} // namespace

Appearance::Appearance(AppSettings *settings, TabsStore *store, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_store(store)
{
    // Queued, so the colour is read once the store has finished its change.
    connect(store, &TabsStore::activeTabIDChanged, this, &Appearance::recolourChrome,
        Qt::QueuedConnection);
    connect(store, &TabsStore::paperIndicesChanged, this, &Appearance::recolourChrome,
        Qt::QueuedConnection);
    connect(settings, &AppSettings::backgroundStyleChanged, this, &Appearance::apply);
}

void Appearance::style(NotePanel<PopoverWindow> popover)
{
    // Set before apply(), because recolourChrome() returns early while this is null.
    m_popover = popover.window;
    m_panels.append(popover);
    apply();
}

void Appearance::style(NotePanel<DetachedWindow> detached)
{
    m_detached = detached.window;
    m_panels.append(detached);
    apply();
}

void Appearance::apply()
{
    const bool light = m_settings->backgroundStyle() == AppSettings::BackgroundStyle::Light;
    for (const NotePanel<> &panel : std::as_const(m_panels)) {
        // A default palette sets no roles, which drops the light colours and lets the inherited
        // ones through again.
        panel.window->setPalette(light ? lightPalette() : QPalette());
        panel.content->setGlassLook(!light);
    }
    if (m_detached) {
        m_detached->setGlassLook(!light);
    }
    recolourChrome();
}

void Appearance::recolourChrome()
{
    // Tab changes can come before a popover exists; style() catches up on the colour later.
    if (!m_popover) {
        return;
    }
    const bool light = m_settings->backgroundStyle() == AppSettings::BackgroundStyle::Light;
    m_popover->setChromeColor(
        light ? std::optional(paperChromeColor(m_store->activePaperIndex())) : std::nullopt);
}
