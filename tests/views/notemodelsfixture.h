#pragma once

#include "platform/qsettingspreferences.h"
#include "settings/appsettings.h"
#include "store/archivemodel.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/notemodels.h"

#include <QTemporaryDir>

#include <memory>

// The note window's models over a fresh data directory and preferences file, for widget tests.
struct NoteModelsFixture {
    QTemporaryDir dir;
    TabsStore store { dir.filePath(QStringLiteral("data")) };
    SearchModel search;
    ArchiveModel archive;
    AppSettings settings { std::make_unique<QSettingsPreferences>(
        dir.filePath(QStringLiteral("Tovanel.conf"))) };

    NoteModels models() { return { store, search, archive, settings }; }
};
