// A small program on the note store alone, for the fault tests to run, kill and time out:
//   savedriver load DIR          loads DIR and prints the number of tabs
//   savedriver edit DIR TEXT     loads DIR, types TEXT into the active note, flushes
//   savedriver type DIR          edits, saves, closes and opens tabs until it is killed
//   savedriver add DIR TEXT      opens a tab, types TEXT into it, flushes, says so and waits to
//                                be killed
#include "faulttext.h"
#include "store/tabsstore.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

namespace {

// Every text is a marker text, so a checker can tell a whole file from a torn one.
[[noreturn]] void typeForever(TabsStore &store)
{
    for (qint64 generation = 0;; ++generation) {
        store.setActiveText(FaultText::marker(generation));
        switch (generation % 6) {
        case 0:
            store.flush();
            break;
        case 1:
            store.close(store.activeTabID());
            store.newTab();
            break;
        case 2:
            store.selectTab(generation % store.tabIDs().size());
            break;
        case 3:
            store.flush();
            store.moveTab(store.activeTabID(), generation % 5);
            break;
        default:
            break;
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: savedriver load|edit|type DIR [TEXT]\n";
        return 2;
    }
    TabsStore store(arguments.at(2));
    QTextStream out(stdout);
    if (arguments.at(1) == u"load") {
        out << "tabs=" << store.tabIDs().size() << '\n';
    } else if (arguments.at(1) == u"edit" && arguments.size() == 4) {
        store.setActiveText(arguments.at(3));
        store.flush();
        out << "failure=" << store.saveFailure() << '\n';
    } else if (arguments.at(1) == u"add" && arguments.size() == 4) {
        store.newTab();
        store.setActiveText(arguments.at(3));
        store.flush();
        out << "failure=" << store.saveFailure() << Qt::endl;
        for (;;) {
            ::pause();
        }
    } else if (arguments.at(1) == u"type") {
        typeForever(store);
    } else {
        return 2;
    }
    return 0;
}
