/*
 * Keeps the open tabs in memory and hands what must be saved to the writer. An editing operation
 * checks its input, changes m_state, tells the writer which note or manifest to write, and then
 * calls announce(), which sends the signals. Texts may still be unread after loading: they stay
 * listed in unreadTexts until a timer or the first request moves them into texts, so code that
 * needs a text goes through storedText() or readPendingText(). Changes from outside arrive through
 * noteChangedOutside(), noteKeptBeside() and tabsChangedOutside(), and end in the same announce().
 */
#include "store/tabsstore.h"

#include "store/datadirectory.h"
#include "store/notefile.h"
#include "store/notetext.h"
#include "store/palette.h"
#include "store/rescuecopy.h"

namespace {

const QString untitled = QStringLiteral("Ny flik");

} // namespace

TabsStore::TabsStore(QObject *parent)
    : TabsStore(DataDirectory::resolve(), parent)
{
}

TabsStore::TabsStore(const QString &directory, QObject *parent)
    : QObject(parent)
    , m_writer(directory, *this)
{
    // The status is announced before flushed() goes out, so its listeners find saveFailure and the
    // read-only state up to date.
    connect(&m_writer, &NoteWriter::flushed, this, [this] {
        announce({});
        Q_EMIT flushed();
    });
    // Flipped in the middle of an operation, it is announced with the operation's signals.
    connect(
        &m_writer, &NoteWriter::readOnlyChanged, this, [this] { announce({}); },
        Qt::QueuedConnection);
    // These copies of the writer's status are the baseline announce() compares with: a failure
    // already there after loading is no change and sends no signal.
    m_state = m_writer.load();
    m_saveFailure = m_writer.saveFailure();
    m_readOnly = m_writer.isReadOnly();
    m_setAsideFiles = m_writer.takeSetAsideFiles();
    m_writer.watch(*this);
    // The texts the load left in their files are read a few at a time once the window is out;
    // any asked for before that is read there and then.
    m_readPendingTexts.setInterval(0);
    // An interval of 0 fires on every turn of the event loop, so each turn reads at most
    // pendingTextsPerTurn files and the timer must stop once none are left. It needs no restart:
    // after the load no identifier is added to unreadTexts, only taken out or carried over.
    connect(&m_readPendingTexts, &QTimer::timeout, this, [this] {
        for (int read = 0; read < pendingTextsPerTurn && !m_state.unreadTexts.empty(); ++read) {
            readPendingText(*m_state.unreadTexts.begin());
        }
        if (m_state.unreadTexts.empty()) {
            m_readPendingTexts.stop();
        }
    });
    if (!m_state.unreadTexts.empty()) {
        m_readPendingTexts.start();
    }
}

TabsStore::~TabsStore()
{
    // Quitting without a final flush must not lose the last keystrokes.
    m_writer.flushPending();
}

// Sends the signals of a finished operation, so m_state must already be in its new form. An empty
// set of changes still reports a save failure or read-only flip, which is why operations that give
// up call it too. textOf adds textChanged() for one tab to the general textsChanged().
void TabsStore::announce(Changes changes, const std::optional<QUuid> &textOf)
{
    const QString failure = m_writer.saveFailure();
    const bool saveStatusChanged = failure != m_saveFailure;
    // Both stored values are updated before the first signal: a slot that calls back into the
    // store and so reaches announce() again finds no difference left, and the change is signalled
    // once.
    m_saveFailure = failure;
    const bool readOnlyFlipped = m_writer.isReadOnly() != m_readOnly;
    m_readOnly = m_writer.isReadOnly();
    if (changes & Change::TabIDs) {
        Q_EMIT tabIDsChanged();
    }
    if (changes & Change::ActiveTabID) {
        Q_EMIT activeTabIDChanged();
    }
    if (changes & Change::Texts) {
        Q_EMIT textsChanged();
    }
    if (textOf) {
        Q_EMIT textChanged(*textOf);
    }
    if (changes & Change::ColorIndices) {
        Q_EMIT colorIndicesChanged();
    }
    if (changes & Change::TextSizes) {
        Q_EMIT textSizesChanged();
    }
    if (changes & Change::PaperIndices) {
        Q_EMIT paperIndicesChanged();
    }
    if (changes & Change::EditorFocus) {
        Q_EMIT editorFocusRequested();
    }
    if (saveStatusChanged) {
        Q_EMIT saveFailureChanged();
    }
    if (readOnlyFlipped) {
        Q_EMIT readOnlyChanged();
    }
}

void TabsStore::setRescuedFile(const QString &path)
{
    if (path == m_rescuedFile) {
        return;
    }
    m_rescuedFile = path;
    Q_EMIT rescuedFileChanged();
}

void TabsStore::dismissRescuedFile()
{
    if (m_rescuedFile.isEmpty()) {
        return;
    }
    // Marked before the path is cleared, since setRescuedFile() forgets it.
    RescueCopy::markSeen(m_rescuedFile);
    setRescuedFile({});
}

void TabsStore::restoreRescuedNotes()
{
    if (m_writer.isReadOnly()) {
        return;
    }
    if (m_rescuedFile.isEmpty()) {
        return;
    }
    // The comparison below is by text, so a note still unread in its file would be missed and
    // restored as a second tab.
    readPendingTexts();
    std::set<QString> open;
    for (const EditableText &text : std::as_const(m_state.texts)) {
        open.insert(text.toString());
    }
    std::optional<QUuid> first;
    for (const RescueCopy::Note &note : RescueCopy::read(m_rescuedFile)) {
        // The insertion comes last, so only texts that pass the other checks enter the set. It
        // also catches a repeat within the rescue file itself: the second of two equal notes finds
        // the first one's text there.
        if (NoteText::isBlank(note.text) || !NoteFile::editFits({}, 0, 0, note.text)
            || !open.insert(note.text).second) {
            continue;
        }
        // A fresh identifier: the rescued note's own may still be an open tab, or archived.
        const QUuid id = QUuid::createUuid();
        m_state.appendTab(id, note.text);
        m_writer.noteChanged(id);
        first = first.value_or(id);
    }
    if (first) {
        m_state.activeTabID = *first;
        m_writer.writeManifest();
        announce({ Change::TabIDs, Change::ActiveTabID, Change::Texts, Change::ColorIndices });
    }
    // Reached also when each note was skipped as blank, too large or already open; then no tab is
    // added and no manifest written.
    dismissRescuedFile();
}

void TabsStore::dismissBothVersionsKept()
{
    if (m_bothVersionsKept) {
        m_bothVersionsKept = false;
        Q_EMIT bothVersionsKeptChanged();
    }
}

void TabsStore::dismissSetAsideFiles()
{
    if (!m_setAsideFiles.isEmpty()) {
        m_setAsideFiles.clear();
        Q_EMIT setAsideFilesChanged();
    }
}

void TabsStore::noteFilesSetAside()
{
    m_setAsideFiles.append(m_writer.takeSetAsideFiles());
    Q_EMIT setAsideFilesChanged();
}

QList<QUuid> TabsStore::unsavedTabIDs() const
{
    QList<QUuid> unsaved;
    for (const QUuid &id : m_state.tabIDs) {
        // hasContent() reads a pending text first, so this call can load files although it is
        // const.
        if (!m_writer.isOnDisk(id, hasContent(id))) {
            unsaved.append(id);
        }
    }
    return unsaved;
}

void TabsStore::newTab()
{
    if (m_writer.isReadOnly()) {
        return;
    }
    const QUuid id = QUuid::createUuid();
    m_state.appendTab(id);
    m_state.activeTabID = id;
    m_writer.noteChanged(id);
    m_writer.writeManifest();
    announce({ Change::TabIDs, Change::ActiveTabID, Change::Texts, Change::ColorIndices,
        Change::EditorFocus });
}

void TabsStore::close(QUuid id)
{
    if (m_writer.isReadOnly()) {
        return;
    }
    const qsizetype position = m_state.tabIDs.indexOf(id);
    if (position < 0) {
        return;
    }
    // The last tab is emptied instead of removed, so closing never leaves the list without a tab
    // to be active.
    if (m_state.tabIDs.size() == 1) {
        // The tab keeps its identifier, so its text is archived under a fresh one that a later
        // close of this tab cannot replace. Text that reaches no archive file stays in the tab.
        const QString previous = text(id);
        if (!NoteText::isBlank(previous) && !m_writer.archiveCopy(id, previous)) {
            announce({});
            return;
        }
        m_state.texts.insert(id, QString());
        m_writer.noteChanged(id);
        // A tab that was already empty sends no text signals. One holding only blanks is not
        // archived, yet its text does change and is announced.
        announce(previous.isEmpty() ? Changes() : Changes(Change::Texts),
            previous.isEmpty() ? std::nullopt : std::optional(id));
        return;
    }
    // Archived before anything is taken out of m_state: on failure the tab is still whole, and
    // announce({}) reports a changed save status.
    if (!m_writer.archiveNote(id)) {
        announce({});
        return;
    }
    Changes changes { Change::TabIDs, Change::Texts, Change::ColorIndices };
    m_state.tabIDs.removeAt(position);
    m_state.texts.remove(id);
    m_state.unreadTexts.erase(id);
    m_state.colorIndices.remove(id);
    // remove() tells whether there was an entry, so the signal goes out only for a tab that had a
    // size of its own; the paper below works alike.
    changes.setFlag(Change::TextSizes, m_state.textSizes.remove(id));
    changes.setFlag(Change::PaperIndices, m_state.paperIndices.remove(id));
    if (m_state.activeTabID == id) {
        // The list is already shorter here. Closing the first tab activates the one that moved
        // into position 0; closing the last of three gives min(2, 1) = 1, its left neighbour.
        m_state.activeTabID = m_state.tabIDs.at(qMin(position, m_state.tabIDs.size() - 1));
        changes |= Change::ActiveTabID;
    }
    m_writer.writeManifest();
    announce(changes);
}

void TabsStore::selectTab(qsizetype index)
{
    if (index < 0 || index >= m_state.tabIDs.size()) {
        return;
    }
    select(m_state.tabIDs.at(index));
}

void TabsStore::select(const QUuid &id)
{
    // The colour map serves as the set of open tabs, since a tab gets its colour entry when it is
    // added and loses it when closed. An identifier without one is ignored.
    if (!m_state.colorIndices.contains(id)) {
        return;
    }
    const bool changed = m_state.activeTabID != id;
    m_state.activeTabID = id;
    // Written even when the tab was already active.
    m_writer.writeManifest();
    announce(changed ? Changes(Change::ActiveTabID) : Changes());
}

void TabsStore::moveTab(const QUuid &id, qsizetype position)
{
    if (m_writer.isReadOnly()) {
        return;
    }
    const qsizetype from = m_state.tabIDs.indexOf(id);
    if (from < 0) {
        return;
    }
    // The position is where the tab ends up, held within the list: with four tabs, 9 becomes 3 and
    // -1 becomes 0.
    const qsizetype to = qBound(qsizetype(0), position, m_state.tabIDs.size() - 1);
    if (to == from) {
        return;
    }
    m_state.tabIDs.move(from, to);
    m_writer.writeManifest();
    announce(Change::TabIDs);
}

QString TabsStore::activeText() const { return text(m_state.activeTabID); }

// Judges the size after the edit, not whether the range lies within the text;
// replaceInActiveText() checks that before it calls this.
bool TabsStore::activeEditFits(qsizetype position, qsizetype length, QStringView replacement) const
{
    const EditableText *stored = storedText(m_state.activeTabID);
    const qsizetype size = stored ? stored->size() : 0;
    // The fast check looks at lengths only, so a keystroke in a usual note counts nothing.
    return NoteFile::surelyFits(size - length + replacement.size())
        || (stored
            && NoteFile::savedSizeFits(stored->savedSizeAfter(position, length, replacement)));
}

qsizetype TabsStore::activeTextLength() const
{
    const EditableText *stored = storedText(m_state.activeTabID);
    return stored ? stored->size() : 0;
}

void TabsStore::setActiveText(const QString &text)
{
    if (!NoteFile::editFits({}, 0, 0, text)) {
        return;
    }
    const QUuid id = m_state.activeTabID;
    // Read first, so the writer knows what the file held before this text replaces it.
    readPendingText(id);
    EditableText &stored = m_state.texts[id];
    // Compared before the assignment overwrites the old text. The writer is told in either case,
    // while the signals go out only for a real difference.
    const bool changed = stored.toString() != text;
    stored = text;
    m_writer.noteChanged(id);
    announce(
        changed ? Changes(Change::Texts) : Changes(), changed ? std::optional(id) : std::nullopt);
}

void TabsStore::replaceInActiveText(
    qsizetype position, qsizetype length, const QString &replacement)
{
    const QUuid id = m_state.activeTabID;
    // Must come before the lookup below, which would create an empty entry for a text that is
    // still in its file.
    readPendingText(id);
    EditableText &stored = m_state.texts[id];
    // Subtracting avoids the overflow that position + length could cause. With 10 characters and a
    // length of 4, the last position accepted is 6.
    if (position < 0 || length < 0 || position > stored.size() - length) {
        return;
    }
    if (!activeEditFits(position, length, replacement)) {
        return;
    }
    const bool changed = stored.replace(position, length, replacement);
    m_writer.noteChanged(id);
    if (changed) {
        announce(Change::Texts, id);
    }
}

void TabsStore::adjustActiveTextSize(double step)
{
    const QUuid id = m_state.activeTabID;
    const double size = qBound(minimumTextSize, activeTextSize() + step, maximumTextSize);
    // A tab without a size of its own counts as changed even when the result equals the default,
    // because it gains an entry.
    const bool changed = !m_state.textSizes.contains(id) || m_state.textSizes.value(id) != size;
    m_state.textSizes.insert(id, size);
    // Written even at a limit, when nothing changed.
    m_writer.writeManifest();
    announce(changed ? Changes(Change::TextSizes) : Changes());
}

void TabsStore::setActivePaperIndex(std::optional<qint64> index)
{
    if (m_writer.isReadOnly()) {
        return;
    }
    const QUuid id = m_state.activeTabID;
    Changes changes;
    if (!index) {
        // Taking the paper away leaves the tab's colour as it is, even if that colour came with
        // the paper.
        changes.setFlag(Change::PaperIndices, m_state.paperIndices.remove(id));
    } else {
        // Each flag is set before its insertion, as it compares the new value with the stored one.
        changes.setFlag(Change::PaperIndices, paperIndex(id) != index);
        m_state.paperIndices.insert(id, *index);
        const std::optional<Palette::PaperTone> tone = Palette::paperTone(index);
        if (tone && tone->swatch) {
            changes.setFlag(Change::ColorIndices, colorIndex(id) != *tone->swatch);
            m_state.colorIndices.insert(id, *tone->swatch);
        }
    }
    m_writer.writeManifest();
    announce(changes);
}

void TabsStore::requestEditorFocus() { announce(Change::EditorFocus); }

QString TabsStore::title(const QUuid &id) const { return NoteText::title(text(id), untitled); }

QList<ArchivedNote> TabsStore::archivedNotes() const { return m_writer.archivedNotes(); }

void TabsStore::deleteFromArchive(const ArchivedNote &note)
{
    if (!m_writer.isReadOnly()) {
        m_writer.deleteFromArchive(note);
    }
}

bool TabsStore::hasContent(const QUuid &id) const
{
    const EditableText *stored = storedText(id);
    return stored && !stored->isBlank();
}

QString TabsStore::text(const QUuid &id) const
{
    const EditableText *stored = storedText(id);
    return stored ? stored->toString() : QString();
}

QMap<QUuid, QString> TabsStore::texts() const
{
    readPendingTexts();
    QMap<QUuid, QString> texts;
    for (auto it = m_state.texts.constBegin(); it != m_state.texts.constEnd(); ++it) {
        texts.insert(it.key(), it->toString());
    }
    return texts;
}

// An identifier without an entry gives 0, which is also a real index; the caller can't tell the
// two apart.
qint64 TabsStore::colorIndex(const QUuid &id) const { return m_state.colorIndices.value(id, 0); }

std::optional<qint64> TabsStore::paperIndex(const QUuid &id) const
{
    const auto found = m_state.paperIndices.constFind(id);
    return found == m_state.paperIndices.constEnd() ? std::nullopt : std::optional(*found);
}

double TabsStore::activeTextSize() const
{
    return m_state.textSizes.value(m_state.activeTabID, defaultTextSize);
}

std::optional<qint64> TabsStore::activePaperIndex() const
{
    return paperIndex(m_state.activeTabID);
}

void TabsStore::flush() { m_writer.flush(); }

// Unlike text(), this keeps a tab with an empty text apart from no tab at all, which gives
// nullopt.
std::optional<QString> TabsStore::noteText(const QUuid &id) const
{
    const EditableText *stored = storedText(id);
    return stored ? std::optional(stored->toString()) : std::nullopt;
}

std::optional<TextSnapshot> TabsStore::noteSnapshot(const QUuid &id) const
{
    const EditableText *stored = storedText(id);
    return stored ? std::optional(stored->snapshot()) : std::nullopt;
}

// The identifier is taken by value: callers pass the first element of unreadTexts, and a reference
// to it would dangle after the erase below.
void TabsStore::readPendingText(QUuid id) const
{
    if (!m_state.unreadTexts.count(id)) {
        return;
    }
    // Not a change anyone can see: the text was the note's all along, in its file.
    auto &self = const_cast<TabsStore &>(*this);
    // Taken out before the file is read, so a nested request for the same text returns at once
    // instead of reading again.
    self.m_state.unreadTexts.erase(id);
    self.m_state.texts.insert(id, self.m_writer.readNote(id));
}

void TabsStore::readPendingTexts() const
{
    // Starts from the front each time because each call erases the element it was given, which
    // would invalidate a kept iterator.
    while (!m_state.unreadTexts.empty()) {
        readPendingText(*m_state.unreadTexts.begin());
    }
}

// The pointer leads into the map, so it must be used before texts is next changed, which reading
// another pending text also does. It is null when the identifier has no text.
const EditableText *TabsStore::storedText(const QUuid &id) const
{
    readPendingText(id);
    const auto found = m_state.texts.constFind(id);
    return found == m_state.texts.constEnd() ? nullptr : &*found;
}

Manifest TabsStore::manifest() const { return m_state.manifest(); }

void TabsStore::noteChangedOutside(const QUuid &id, const QString &text)
{
    if (!m_state.colorIndices.contains(id)) {
        return;
    }
    // Without this, a later readPendingText() would read the file again and overwrite the text
    // given here.
    m_state.unreadTexts.erase(id);
    m_state.texts.insert(id, text);
    announce(Change::Texts, id);
}

void TabsStore::noteKeptBeside(const QUuid &id, const QUuid &copy, const QString &text)
{
    const qsizetype position = m_state.tabIDs.indexOf(id);
    m_state.appendTab(copy, text);
    // The copy was appended last and moves right behind its note: with A, B, C and a copy of A,
    // index 3 moves to 1. When the note has no tab, the copy stays at the end. The active tab is
    // unchanged.
    m_state.tabIDs.move(
        m_state.tabIDs.size() - 1, position < 0 ? m_state.tabIDs.size() - 1 : position + 1);
    m_writer.writeManifest();
    announce({ Change::TabIDs, Change::Texts, Change::ColorIndices });
    showBothVersionsKept();
}

void TabsStore::tabsChangedOutside(
    const QList<TabRecord> &tabs, const QMap<QUuid, QString> &texts, bool bothVersionsKept)
{
    // An empty list is ignored, since picking the active tab below needs at least one.
    if (tabs.isEmpty()) {
        return;
    }
    StoreContents next;
    for (const TabRecord &tab : tabs) {
        next.tabIDs.append(tab.id);
        next.colorIndices.insert(tab.id, tab.color);
        if (tab.textSize) {
            next.textSizes.insert(tab.id, *tab.textSize);
        }
        if (tab.paper) {
            next.paperIndices.insert(tab.id, *tab.paper);
        }
        // An unread text stays unread in the new state, and one passed in for it is not used.
        if (m_state.unreadTexts.count(tab.id)) {
            next.unreadTexts.insert(tab.id);
            continue;
        }
        // An open text wins over the one passed in, which serves only tabs new here. Moving it out
        // of m_state is harmless because m_state is replaced as a whole below.
        const auto open = m_state.texts.find(tab.id);
        next.texts.insert(
            tab.id, open != m_state.texts.end() ? std::move(*open) : texts.value(tab.id));
    }
    // The active tab is this computer's own; when it closed elsewhere, its neighbour takes over.
    next.activeTabID = m_state.activeTabID;
    if (!next.colorIndices.contains(next.activeTabID)) {
        const qsizetype position = m_state.tabIDs.indexOf(m_state.activeTabID);
        // The old position is applied to the new list: if C was active in A, B, C and A, B remain,
        // position 2 is bounded to 1 and B takes over.
        next.activeTabID = next.tabIDs.at(qBound(qsizetype(0), position, next.tabIDs.size() - 1));
    }
    Changes changes { Change::Texts };
    // The comparisons need the old state, so they come before it is replaced; the signals follow
    // afterwards, when slots can read the new one.
    changes.setFlag(Change::TabIDs, next.tabIDs != m_state.tabIDs);
    changes.setFlag(Change::ActiveTabID, next.activeTabID != m_state.activeTabID);
    changes.setFlag(Change::ColorIndices, next.colorIndices != m_state.colorIndices);
    changes.setFlag(Change::TextSizes, next.textSizes != m_state.textSizes);
    changes.setFlag(Change::PaperIndices, next.paperIndices != m_state.paperIndices);
    m_state = std::move(next);
    announce(changes);
    if (bothVersionsKept) {
        showBothVersionsKept();
    }
}

void TabsStore::showBothVersionsKept()
{
    // Further copies kept before the notice is dismissed send no second signal.
    if (!m_bothVersionsKept) {
        m_bothVersionsKept = true;
        Q_EMIT bothVersionsKeptChanged();
    }
}
