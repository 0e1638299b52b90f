/*
 * Times the painting of a heavily filled tab strip. Manifest and notes are written to a temporary
 * folder, the store is built on that folder and the strip on the store, so the folder has to be
 * complete before the store is constructed. Only the render into an image is timed. The result is
 * the lowest time of the rounds, or NaN when the manifest can't be opened for writing.
 */
#include "stripbench.h"

#include "settings/qsettingspreferences.h"
#include "settings/appsettings.h"
#include "store/archivemodel.h"
#include "store/datadirectory.h"
#include "store/manifest.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/tabstrip/tabstripview.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

namespace {

constexpr int tabCount = 500;
constexpr int rounds = 101;

// 500 tabs in every colour and paper tone, every other one with text, the last one active.
Manifest fiveHundredTabs(const QString &root)
{
    Manifest manifest;
    QDir().mkpath(DataDirectory::notesFolder(root));
    for (int i = 0; i < tabCount; ++i) {
        const QUuid id = QUuid::createUuid();
        // Tab 50 gets colour 2 and no paper tone, tab 51 colour 3 and tone 0: having no tone and
        // having tone 0 are separate cases.
        manifest.tabs.append({ id, i % 48, {}, i % 5 == 0 ? std::nullopt : std::optional(i % 17) });
        if (i % 2 == 0) {
            QFile note(DataDirectory::notePath(root, id));
            if (note.open(QIODevice::WriteOnly)) {
                note.write("A note of some substance\nwith a second line");
            }
        }
    }
    manifest.active = manifest.tabs.last().id;
    return manifest;
}

} // namespace

double stripRepaintMs()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path());
    QFile manifestFile(DataDirectory::manifestPath(dir.path()));
    if (!manifestFile.open(QIODevice::WriteOnly)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    manifestFile.write(ManifestCodec::encode(fiveHundredTabs(dir.path())));
    // Closing flushes the buffered bytes, so the whole manifest is on disk before the store is
    // built.
    manifestFile.close();

    TabsStore store(dir.path());
    SearchModel search;
    ArchiveModel archive;
    AppSettings settings(
        std::make_unique<QSettingsPreferences>(dir.filePath(QStringLiteral("Tovanel.conf"))));
    TabStripView strip({ store, search, archive, settings }, Presentation::Popover);
    strip.resize(390, 40);
    strip.show();
    // A search marks every third tab, so rings and dimmed chips are painted too.
    QSet<QUuid> matching;
    for (int i = 0; i < tabCount; i += 3) {
        matching.insert(store.tabIDs().at(i));
    }
    strip.setMatchingTabIDs(matching);

    // Sized in device pixels: at a ratio of 2 the 390 x 40 strip needs 780 x 80.
    QImage image(strip.size() * strip.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(strip.devicePixelRatio());
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < rounds; ++round) {
        // Cleared before the timer starts, so the fill isn't counted.
        image.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        strip.render(&image);
        // Interruptions by the system only add time, so the minimum is the least disturbed round.
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}
