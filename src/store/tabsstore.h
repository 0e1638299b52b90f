#pragma once

#include "store/archivednote.h"
#include "store/notewriter.h"
#include "store/storecontents.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUuid>

#include <optional>

// The open notes, one per tab: their order, the active tab, each note's text and look, and
// the data directory they live in. Created once at start; every view reads it and every editing
// command goes through it. Main thread only.
//
// Construction loads the data directory synchronously, all but the texts of the tabs its manifest
// lists: those are read when first asked for, or a few at a time from the first turn of the event
// loop on. The store touches no file itself: its NoteWriter does, told which note changed and
// when the manifest is due, and reading the texts from the store when it writes. Text edits
// reach the disk 0.5 s after the last one (or at flush()); structural changes rewrite the
// manifest at once.
//
// Signals: every ...Changed signal fires only on a real change of its field, once per operation,
// after the whole operation has updated the state (so tabIDs, activeTabID and the maps agree when
// a slot runs). editorFocusRequested fires on every request. Operations given an identifier
// that is not a tab, or an index out of range, do nothing and emit nothing.
//
// Saving can fail (a full or read-only disk, no descriptors left, a special file in the way):
// saveFailure then says why, in the system's words, a retry runs every few seconds while unsaved
// text remains, and closing a tab whose text cannot reach any file leaves the tab open.
//
// Others write the data directory too (a sync tool, an editor, another computer): a note changed
// there shows here within a second, as an edit of its own; one changed both here and there keeps
// both texts, the other one in a new tab right after it, and bothVersionsKept says so.
class TabsStore final : public QObject, private NoteSource, private OutsideChanges {
    Q_OBJECT
    Q_PROPERTY(QList<QUuid> tabIDs READ tabIDs NOTIFY tabIDsChanged)
    Q_PROPERTY(QUuid activeTabID READ activeTabID NOTIFY activeTabIDChanged)
    Q_PROPERTY(QMap<QUuid, QString> texts READ texts NOTIFY textsChanged)
    Q_PROPERTY(QMap<QUuid, qint64> colorIndices READ colorIndices NOTIFY colorIndicesChanged)
    Q_PROPERTY(QMap<QUuid, double> textSizes READ textSizes NOTIFY textSizesChanged)
    Q_PROPERTY(QMap<QUuid, qint64> paperIndices READ paperIndices NOTIFY paperIndicesChanged)
    Q_PROPERTY(QString activeText READ activeText WRITE setActiveText)
    Q_PROPERTY(QString saveFailure READ saveFailure NOTIFY saveFailureChanged)
    Q_PROPERTY(QString rescuedFile READ rescuedFile WRITE setRescuedFile NOTIFY rescuedFileChanged)
    Q_PROPERTY(bool bothVersionsKept READ bothVersionsKept NOTIFY bothVersionsKeptChanged)
    Q_PROPERTY(QStringList setAsideFiles READ setAsideFiles NOTIFY setAsideFilesChanged)
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY readOnlyChanged)

public:
    static constexpr double defaultTextSize = 15;
    static constexpr double minimumTextSize = 10;
    static constexpr double maximumTextSize = 28;

    // Uses TOVANEL_DATA_DIR when set and not empty, else ~/.local/share/Tovanel.
    explicit TabsStore(QObject *parent = nullptr);
    explicit TabsStore(const QString &directory, QObject *parent = nullptr);
    // Writes what a pending autosave would have written.
    ~TabsStore() override;

    const QList<QUuid> &tabIDs() const { return m_state.tabIDs; }
    QUuid activeTabID() const { return m_state.activeTabID; }
    [[nodiscard]] QMap<QUuid, QString> texts() const;
    const QMap<QUuid, qint64> &colorIndices() const { return m_state.colorIndices; }
    const QMap<QUuid, double> &textSizes() const { return m_state.textSizes; }
    const QMap<QUuid, qint64> &paperIndices() const { return m_state.paperIndices; }
    QString rootDirectory() const { return m_writer.rootDirectory(); }
    // Why the last save that still fails failed ("No space left on device"); empty when every
    // note and the manifest are on disk.
    QString saveFailure() const { return m_saveFailure; }
    // The tabs whose text is on no disk: notes that failed to save, and every note with content
    // while the manifest that lists them cannot be written.
    [[nodiscard]] QList<QUuid> unsavedTabIDs() const;
    // A rescue copy of notes an earlier run on this data folder could not save (RescueCopy), for
    // the note window to point at until the user sees to it; the shell sets it at start.
    QString rescuedFile() const { return m_rescuedFile; }
    void setRescuedFile(const QString &path);
    // The user has seen to the rescue copy: it is never announced again.
    void dismissRescuedFile();
    // The rescued notes come back as tabs at the end, the first of them active (a note that an
    // open tab holds already is left out); then the copy is seen to as by dismissRescuedFile.
    void restoreRescuedNotes();
    // The data folder cannot be written (a read-only mount, another user's folder): the notes
    // can be read, switched between and sized, and follow what others write, but the operations
    // that change the tabs or the archive (adding, closing, reordering, recolouring, restoring,
    // deleting from the archive) do nothing, and the editor refuses typing. A text set anyway is
    // kept in memory, unsaved (saveFailure says why). Found at start or when a save fails; once
    // the folder takes writes again, editing comes back and what waited is written.
    bool isReadOnly() const { return m_readOnly; }
    // A note was changed here and elsewhere at once, and the other text opened in a tab beside
    // it; true until the user dismisses the notice.
    bool bothVersionsKept() const { return m_bothVersionsKept; }
    void dismissBothVersionsKept();
    // Note files found this run to hold no text a tab could show (not UTF-8, or larger than a
    // note may be), moved into the archive folder unchanged, where the archive lists them: their
    // paths there, until the user dismisses the notice.
    const QStringList &setAsideFiles() const { return m_setAsideFiles; }
    void dismissSetAsideFiles();

    // Appends an empty tab, makes it active and asks for editor focus.
    void newTab();
    // Archives the tab's text and removes it; the only tab is emptied instead. When the text can
    // be written to no file, the tab stays as it is. Takes the identifier by value: the caller's
    // may live in tabIDs(), which this changes.
    void close(QUuid id);
    void selectTab(qsizetype index);
    void select(const QUuid &id);
    // Moves the tab to position (clamped into the strip); the active tab stays.
    void moveTab(const QUuid &id, qsizetype position);

    QString activeText() const;
    // What activeText().size() would say, without joining the parts of a note being typed in.
    qsizetype activeTextLength() const;
    // Whether the active note, with length units at position replaced by replacement, still fits
    // in its file (NoteFile::editFits), without joining the parts of a note being typed in.
    [[nodiscard]] bool activeEditFits(
        qsizetype position, qsizetype length, QStringView replacement) const;
    // Always marks the note dirty and restarts the autosave delay, even for an equal text. A
    // text that would not fit in a note file (NoteFile::editFits) is refused: nothing changes.
    void setActiveText(const QString &text);
    // Replaces length units at position in the active note, as setActiveText of the result
    // would: an editor's keystroke, without handing over the whole note. A range outside the
    // text, or a result too large for a note file, does nothing.
    void replaceInActiveText(qsizetype position, qsizetype length, const QString &replacement);
    // Steps the active note's size, kept within 10-28 points.
    void adjustActiveTextSize(double step);
    // Sets (or with nullopt clears) the active paper tone; a swatch tone also recolours the tab.
    void setActivePaperIndex(std::optional<qint64> index);
    void requestEditorFocus();

    // First non-blank line without its leading "#"/space run, or "Ny flik".
    QString title(const QUuid &id) const;
    // True when the text is not blank.
    bool hasContent(const QUuid &id) const;
    QString text(const QUuid &id) const;
    qint64 colorIndex(const QUuid &id) const;
    std::optional<qint64> paperIndex(const QUuid &id) const;
    double activeTextSize() const;
    std::optional<qint64> activePaperIndex() const;

    // The closed notes of the archive folder, listed anew on every call (NoteWriter).
    QList<ArchivedNote> archivedNotes() const;
    // Erases every archived copy of the note's text.
    void deleteFromArchive(const ArchivedNote &note);

    // Writes every dirty note and the manifest now, and cancels a pending autosave.
    void flush();

Q_SIGNALS:
    void tabIDsChanged();
    void activeTabIDChanged();
    // Any change of the texts map, tabs added and removed included.
    void textsChanged();
    // The text of the open tab id was replaced by a different one.
    void textChanged(const QUuid &id);
    void colorIndicesChanged();
    void textSizesChanged();
    void paperIndicesChanged();
    void editorFocusRequested();
    // After the signals of the operation whose writes changed it.
    void saveFailureChanged();
    void rescuedFileChanged();
    void bothVersionsKeptChanged();
    void setAsideFilesChanged();
    void readOnlyChanged();
    // A flush has written (or tried to write) the dirty notes and the manifest.
    void flushed();

private:
    enum class Change {
        TabIDs = 0x01,
        ActiveTabID = 0x02,
        Texts = 0x04,
        ColorIndices = 0x08,
        TextSizes = 0x10,
        PaperIndices = 0x20,
        EditorFocus = 0x40,
    };
    Q_DECLARE_FLAGS(Changes, Change)
    // Emits the signals of one completed operation; textOf names the tab whose text changed.
    // Also announces a saveFailure changed by the operation's writes.
    void announce(Changes changes, const std::optional<QUuid> &textOf = std::nullopt);

    // A text the load left in its file is read when first asked for (NoteWriter::readNote);
    // every look at a note's text goes through storedText. By value: the identifier may be the
    // pending set's own, which this erases.
    void readPendingText(QUuid id) const;
    void readPendingTexts() const;
    [[nodiscard]] const EditableText *storedText(const QUuid &id) const;

    std::optional<QString> noteText(const QUuid &id) const override;
    std::optional<TextSnapshot> noteSnapshot(const QUuid &id) const override;
    Manifest manifest() const override;
    void noteChangedOutside(const QUuid &id, const QString &text) override;
    void noteKeptBeside(const QUuid &id, const QUuid &copy, const QString &text) override;
    void tabsChangedOutside(const QList<TabRecord> &tabs, const QMap<QUuid, QString> &texts,
        bool bothVersionsKept) override;
    void noteFilesSetAside() override;
    void showBothVersionsKept();

    static constexpr int pendingTextsPerTurn = 64;

    StoreContents m_state;
    NoteWriter m_writer;
    QTimer m_readPendingTexts;
    // As last announced.
    QString m_saveFailure;
    QString m_rescuedFile;
    bool m_bothVersionsKept = false;
    QStringList m_setAsideFiles;
    bool m_readOnly = false;
};
