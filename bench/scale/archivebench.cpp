/*
 * Keeps one note window alive and toggles its archive. Each round first closes the archive and
 * repaints, so that the open and its repaint start from the same closed state.
 */
#include "archivebench.h"

#include "besttime.h"
#include "support/notewindowfixture.h"
#include "views/contentview.h"

double archiveOpenMs(const QString &root)
{
    NoteWindowFixture models;
    TabsStore store(root);
    NoteDocuments documents(store);
    const NoteModels noteModels { store, models.search, models.archive, models.settings };
    ContentView view(noteModels, documents, Presentation::Detached);
    view.resize(390, 440);
    view.show();
    view.repaint();
    return bestMs([&] {
        models.archive.setOpen(false);
        view.repaint();
    },
        [&] {
            models.archive.setOpen(true);
            view.repaint();
        });
}
