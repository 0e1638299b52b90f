/*
 * Keeps unsaved notes from being lost when the run ends. confirmQuit asks the user only if saving
 * fails, and finalSave writes whatever is still unsaved to a rescue copy. Both flush first, so the
 * failure they read belongs to the latest attempt.
 */
#include "app/quitguard.h"

#include "store/rescuecopy.h"
#include "store/tabsstore.h"

#include <QMessageBox>
#include <QTextStream>

QuitGuard::QuitGuard(TabsStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

bool QuitGuard::confirmQuit(QWidget *parent)
{
    m_store->flush();
    if (m_store->saveFailure().isEmpty()) {
        return true;
    }
    // The title is the program's name (untranslated).
    QMessageBox question(QMessageBox::Warning, QStringLiteral("Tovanel"),
        tr("Tovanel could not save your notes: %1. Quit anyway?").arg(m_store->saveFailure()),
        QMessageBox::Yes | QMessageBox::No, parent);
    question.setDefaultButton(QMessageBox::No);
    // Anything but Yes, closing the box included, keeps the program running.
    return question.exec() == QMessageBox::Yes;
}

void QuitGuard::finalSave()
{
    m_store->flush();
    const QList<QUuid> unsaved = m_store->unsavedTabIDs();
    // A failure that leaves no tab unsaved has nothing to rescue, so the exit status stays 0.
    if (m_store->saveFailure().isEmpty() || unsaved.isEmpty()) {
        return;
    }
    // Set before the rescue is tried: even a successful copy means the notes did not reach their
    // own directory.
    m_exitStatus = 1;
    QList<RescueCopy::Note> notes;
    for (const QUuid &id : unsaved) {
        notes.append({ id, m_store->title(id), m_store->text(id) });
    }
    const QString directory = m_store->rootDirectory();
    const std::optional<QString> rescue = RescueCopy::write(
        RescueCopy::candidateFolders(directory), directory, notes, m_store->saveFailure());
    QTextStream error(stderr);
    if (rescue) {
        error << "tovanel: could not save " << notes.size() << " note(s) to " << directory << " ("
              << m_store->saveFailure() << "); they are kept in " << *rescue << '\n';
    } else {
        error << "tovanel: could not save " << notes.size() << " note(s) to " << directory << " ("
              << m_store->saveFailure() << "), and no rescue copy could be written anywhere\n";
    }
}
