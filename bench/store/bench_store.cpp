// Times the note store against the floor of the work it cannot avoid: loading 1,000 notes of
// 20 KB against reading the same files into QStrings, and flushing 100 dirty notes against
// writing the same notes with the same atomic-write routine alone. Then loads a manifest of
// identifiers crafted to collide in QUuid's hash against one of random identifiers, and times a
// rescan after one of the 1,000 notes changed outside (as the watcher reports it) against
// stating and reading that one; an idle watcher must hold no timers.

#include "store/atomicfile.h"
#include "store/datadirectory.h"
#include "store/folderwatcher.h"
#include "store/manifest.h"
#include "store/notewriter.h"
#include "store/tabsstore.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <unistd.h>

namespace {

constexpr int tabCount = 1000;
constexpr int noteBytes = 20 * 1024;
constexpr int dirtyCount = 100;
constexpr int rounds = 21;

QTextStream out(stdout);

// Mostly ASCII with some two-byte letters, as Scandinavian prose is; seed varies the start.
QString noteText(int seed)
{
    static const QString words[] = { QStringLiteral("anteckning "), QStringLiteral("flik "),
        QStringLiteral("öppna "), QStringLiteral("spara "), QStringLiteral("kärna "),
        QStringLiteral("lista\n"), QStringLiteral("mjölk "), QStringLiteral("idé ") };
    QString text;
    qsizetype bytes = 0;
    for (int i = seed; bytes < noteBytes - 16; ++i) {
        const QString &word = words[i % 8];
        text += word;
        bytes += word.toUtf8().size();
    }
    return text;
}

QList<QUuid> createDataDirectory(const QString &root)
{
    Manifest manifest;
    for (int i = 0; i < tabCount; ++i) {
        manifest.tabs.append({ QUuid::createUuid(), i % 48, {}, {} });
    }
    manifest.active = manifest.tabs.first().id;
    QDir().mkpath(DataDirectory::notesFolder(root));
    (void)AtomicFile::write(DataDirectory::manifestPath(root), ManifestCodec::encode(manifest));
    QList<QUuid> ids;
    for (int i = 0; i < tabCount; ++i) {
        const QUuid id = manifest.tabs.at(i).id;
        ids.append(id);
        QFile file(DataDirectory::notePath(root, id));
        if (!file.open(QIODevice::WriteOnly) || file.write(noteText(i).toUtf8()) != file.size()) {
            qFatal("cannot write the benchmark's notes");
        }
    }
    return ids;
}

constexpr uint craftedCount = 20000;

// A manifest of empty tabs; crafted identifiers all share one value of qHash(QUuid).
void writeManifestOfIdentifiers(const QString &root, bool crafted)
{
    Manifest manifest;
    for (uint i = 0; i < craftedCount; ++i) {
        const QUuid id = crafted
            ? QUuid(i, 0, 0, uchar(i >> 24), uchar(i >> 16), uchar(i >> 8), uchar(i), 0, 0, 0, 0)
            : QUuid::createUuid();
        manifest.tabs.append({ id, 0, {}, {} });
    }
    manifest.active = manifest.tabs.first().id;
    QDir().mkpath(DataDirectory::notesFolder(root));
    (void)AtomicFile::write(DataDirectory::manifestPath(root), ManifestCodec::encode(manifest));
}

struct Timings {
    double store = 0;
    double floor = 0;
};

// Disk syncs and other processes only ever add time, so the best round is the steadiest figure.
double best(const QList<double> &times) { return *std::min_element(times.begin(), times.end()); }

double timedMs(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Best rounds in milliseconds; the two runs alternate so that disk and cache drift hit both alike.
Timings compare(
    const std::function<void()> &store, const std::function<void()> &floor,
    const std::function<void()> &prepare = [] {})
{
    QList<double> storeTimes;
    QList<double> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        storeTimes.append(timedMs(store));
        prepare();
        floorTimes.append(timedMs(floor));
    }
    return { best(storeTimes), best(floorTimes) };
}

// The open notes as loaded, for a writer of their own.
class LoadedNotes final : public NoteSource {
public:
    StoreContents contents;
    std::optional<QString> noteText(const QUuid &id) const override
    {
        const auto found = contents.texts.constFind(id);
        return found == contents.texts.constEnd() ? std::nullopt : std::optional(found->toString());
    }
    Manifest manifest() const override { return contents.manifest(); }
};

int registeredTimers(const QObject &root)
{
    int timers = int(QAbstractEventDispatcher::instance()
                         ->registeredTimers(const_cast<QObject *>(&root))
                         .size());
    for (const QObject *child : root.children()) {
        timers += registeredTimers(*child);
    }
    return timers;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path();
    const QList<QUuid> ids = createDataDirectory(root);

    qsizetype loadedTabs = 0;
    const Timings load = compare(
        [&] {
            TabsStore store(root);
            loadedTabs = store.tabIDs().size();
            // A start reads the texts after its first frame, or when first asked for: all of
            // them here, so the row weighs the same work as the floor.
            for (const QUuid &id : store.tabIDs()) {
                (void)store.text(id);
            }
        },
        [&] {
            QList<QString> texts;
            texts.reserve(tabCount);
            for (const QUuid &id : ids) {
                QFile file(DataDirectory::notePath(root, id));
                if (file.open(QIODevice::ReadOnly)) {
                    texts.append(QString::fromUtf8(file.readAll()));
                }
            }
        });
    if (loadedTabs != tabCount) {
        qFatal("the store loaded %lld tabs instead of %d", qlonglong(loadedTabs), tabCount);
    }

    QTemporaryDir floorDir;
    const QString floorRoot = floorDir.path();
    QDir().mkpath(DataDirectory::notesFolder(floorRoot));
    TabsStore store(root);
    QList<QByteArray> dirtyBytes;
    int generation = 0;
    const auto makeDirty = [&] {
        dirtyBytes.clear();
        ++generation;
        for (int i = 0; i < dirtyCount; ++i) {
            store.select(ids.at(i));
            store.setActiveText(noteText(i + generation));
            dirtyBytes.append(store.activeText().toUtf8());
        }
        // Let the setup's own writes settle so they do not land in the timed run.
        ::sync();
    };
    const Timings flush = compare([&] { store.flush(); },
        [&] {
            // As the store writes a batch: each note synced, then its folder once.
            // Into a folder of its own: written into the store's, it would be an outside change.
            for (int i = 0; i < dirtyCount; ++i) {
                (void)AtomicFile::write(DataDirectory::notePath(floorRoot, ids.at(i)),
                    dirtyBytes.at(i), AtomicFile::FolderSync::Deferred);
            }
            AtomicFile::syncFolder(DataDirectory::notesFolder(floorRoot));
        },
        makeDirty);
    store.flush();

    QTemporaryDir craftedDir;
    QTemporaryDir randomDir;
    writeManifestOfIdentifiers(craftedDir.path(), true);
    writeManifestOfIdentifiers(randomDir.path(), false);
    const Timings identifiers = compare(
        [&] { TabsStore crafted(craftedDir.path()); }, [&] { TabsStore random(randomDir.path()); });

    LoadedNotes notes;
    NoteWriter writer(root, notes);
    notes.contents = writer.load();
    // Open notes, read as a running store has read them.
    for (const QUuid &id : std::exchange(notes.contents.unreadTexts, {})) {
        notes.contents.texts.insert(id, writer.readNote(id));
    }
    int outsideEdits = 0;
    const QString changed = DataDirectory::notePath(root, ids.at(0));
    // As the watcher reports it: the one file named.
    const Timings rescan = compare([&] { writer.rescan({ changed }, false); },
        [&] {
            (void)DiskFingerprint::stamp(changed);
            QFile file(changed);
            if (file.open(QIODevice::ReadOnly)) {
                (void)file.readAll();
            }
        },
        [&] {
            QFile file(changed);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(noteText(++outsideEdits).toUtf8());
            }
        });
    QTimer idle;
    idle.setSingleShot(true);
    idle.start(FolderWatcher::maximumDelayMs * 2);
    while (idle.isActive()) {
        app.processEvents(QEventLoop::WaitForMoreEvents);
    }
    const int idleTimers = registeredTimers(store) + registeredTimers(writer);

    const auto ms = [](double value) { return QString::number(value, 'f', 2); };
    out << "notes: " << tabCount << " x " << noteBytes / 1024 << " KB, " << dirtyCount
        << " dirty, best of " << rounds << " rounds\n";
    out << "load:  store " << ms(load.store) << " ms, floor " << ms(load.floor) << " ms\n";
    out << "flush: store " << ms(flush.store) << " ms, floor " << ms(flush.floor) << " ms\n";
    out << "ids:   " << craftedCount << " crafted " << ms(identifiers.store) << " ms, random "
        << ms(identifiers.floor) << " ms\n";
    out << "rescan: " << tabCount << " notes, one changed, store " << ms(rescan.store)
        << " ms, floor " << ms(rescan.floor) << " ms; idle timers " << idleTimers << "\n";
    out << "store: load " << ms(load.store / load.floor) << "x floor, flush "
        << ms(flush.store / flush.floor) << "x floor, crafted ids "
        << ms(identifiers.store / identifiers.floor) << "x random, rescan "
        << ms(rescan.store / rescan.floor) << "x floor\n";
    return 0;
}
