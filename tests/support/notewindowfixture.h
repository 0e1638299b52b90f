#pragma once

#include "settings/qsettingspreferences.h"
#include "settings/appsettings.h"
#include "store/archivemodel.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/editor/notedocuments.h"
#include "views/notemodels.h"

#include <QTemporaryDir>

// The models of a note window over a fresh data folder and preferences file, as the shell owns
// them for a run.
struct NoteWindowFixture {
    QTemporaryDir dir;
    TabsStore store { dir.filePath(QStringLiteral("data")) };
    SearchModel search;
    ArchiveModel archive;
    AppSettings settings { std::make_unique<QSettingsPreferences>(
        dir.filePath(QStringLiteral("Tovanel.conf"))) };
    NoteDocuments documents { store };

    [[nodiscard]] NoteModels models() { return { store, search, archive, settings }; }
};
