#pragma once

#include "platform/qsettingspreferences.h"
#include "settings/appsettings.h"
#include "store/archivemodel.h"
#include "store/tabsstore.h"
#include "text/searchmodel.h"
#include "views/notemodels.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The models of one note window over a fresh data directory and a preferences file of its own.
// The store starts with the eight empty tabs of a first run.
class NoteModelsFixture {
public:
    NoteModelsFixture()
        : store(dataDir.filePath(QStringLiteral("data")))
        , settings(std::make_unique<QSettingsPreferences>(
              dataDir.filePath(QStringLiteral("Tovanel.conf"))))
    {
    }

    [[nodiscard]] NoteModels models() { return { store, search, archive, settings }; }
    [[nodiscard]] QString trashFolder() const
    {
        return dataDir.filePath(QStringLiteral("data/trash"));
    }

    // Gives the tabs these texts, first tab first, and shows the first.
    void setTexts(const QStringList &texts)
    {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            store.selectTab(i);
            store.setActiveText(texts.at(i));
        }
        store.selectTab(0);
    }

    QTemporaryDir dataDir;
    TabsStore store;
    SearchModel search;
    ArchiveModel archive;
    AppSettings settings;
};
