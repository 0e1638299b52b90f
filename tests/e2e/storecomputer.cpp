// One computer's Tovanel without its windows: the real store on the data folder given, with its
// writer, folder watcher and merges, driven by commands on standard input, one a line, each
// answered by one line on standard output once it has run:
//
//   type INDEX TEXT   selects the tab at INDEX and types TEXT at the end of its note; the
//                     answer ends with the tab's identifier
//   add TEXT          opens a new tab and types TEXT into it; the answer ends as for type
//   close INDEX       closes (archives) the tab at INDEX
//   move INDEX TO     moves the tab at INDEX to position TO
//   state             {"tabs":[{"id":…,"text":…},…],"archive":[text,…],"unsaved":N}
//   quit              writes what is unsaved and ends
//
// Everything else is answered "ok" and the number of tabs after it. A randomized test runs several
// of these on folders that a sync tool keeps in step, as a person would use several computers.
#include "store/tabid.h"
#include "store/tabsstore.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

QByteArray stateOf(const TabsStore &store)
{
    QJsonArray tabs;
    for (const QUuid &id : store.tabIDs()) {
        tabs.append(QJsonObject { { QStringLiteral("id"), TabID::canonical(id) },
            { QStringLiteral("text"), store.text(id) } });
    }
    QJsonArray archive;
    for (const ArchivedNote &note : store.archivedNotes()) {
        archive.append(note.text);
    }
    return QJsonDocument(
        QJsonObject { { QStringLiteral("tabs"), tabs }, { QStringLiteral("archive"), archive },
            { QStringLiteral("unsaved"), store.unsavedTabIDs().size() } })
        .toJson(QJsonDocument::Compact);
}

// "\\n" in the command stands for a line break.
void typeInto(TabsStore &store, QString text)
{
    store.replaceInActiveText(
        store.activeTextLength(), 0, text.replace(QStringLiteral("\\n"), QStringLiteral("\n")));
}

// Runs one command line; false for quit.
bool run(TabsStore &store, const QString &line)
{
    const QString command = line.section(u' ', 0, 0);
    const qsizetype index = line.section(u' ', 1, 1).toLongLong();
    QByteArray answer = "ok";
    QByteArray into;
    if (command == u"type") {
        store.selectTab(index);
        typeInto(store, line.section(u' ', 2));
        into = ' ' + TabID::canonical(store.activeTabID()).toLatin1();
    } else if (command == u"add") {
        store.newTab();
        typeInto(store, line.section(u' ', 1));
        into = ' ' + TabID::canonical(store.activeTabID()).toLatin1();
    } else if (command == u"close") {
        if (index >= 0 && index < store.tabIDs().size()) {
            store.close(store.tabIDs().at(index));
        }
    } else if (command == u"move") {
        if (index >= 0 && index < store.tabIDs().size()) {
            store.moveTab(store.tabIDs().at(index), line.section(u' ', 2, 2).toLongLong());
        }
    } else if (command == u"state") {
        answer = stateOf(store);
    }
    if (command == u"quit") {
        store.flush();
        return false;
    }
    if (answer == "ok") {
        answer += ' ' + QByteArray::number(store.tabIDs().size()) + into;
    }
    std::fwrite(answer.constData(), 1, size_t(answer.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA-FOLDER\n", argv[0]);
        return 2;
    }
    TabsStore store(QString::fromLocal8Bit(argv[1]));
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            store.flush();
            app.quit();
            return;
        }
        pending.append(buffer, got);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (!run(store, line)) {
                input.setEnabled(false);
                app.quit();
                return;
            }
        }
    });
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}
