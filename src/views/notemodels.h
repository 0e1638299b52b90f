#pragma once

class AppSettings;
class ArchiveModel;
class SearchModel;
class TabsStore;

// The long-lived models every view of the note window reads and requests changes from. Owned by
// the shell for the whole run; views keep the references, never the objects.
struct NoteModels {
    TabsStore &store;
    SearchModel &search;
    ArchiveModel &archive;
    AppSettings &settings;
};

// Which window a note window's views sit in: the popover under the tray icon, or the free-standing
// detached window.
enum class Presentation { Popover, Detached };
