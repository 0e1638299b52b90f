/*
 * Fills the archive folder of a fixture's store with files of chosen text, name and age, shows an
 * ArchiveView over them, and checks what it lists and how it answers mouse, keyboard and tooltip
 * events. A test writes its files through archive() before it calls show(), then aims events with
 * centreOf() and compares row states, the store's tabs and the files left on disk. File ages and
 * the view's clock both hang on m_now, taken afresh for each test. init() and cleanup() give each
 * test its own models and take the view down before them.
 */
#include "store/datadirectory.h"
#include "store/notefile.h"
#include "support/notewindowfixture.h"
#include "views/archive/archivelistview.h"
#include "views/archive/archiveview.h"
#include "views/paint/symbolbutton.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include <sys/stat.h>

// The archive panel over a real store whose archive folder the test fills.
class TestArchiveView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void withNothingListedItExplains();
    void listsNewestFirstWithTheCount();
    void hoveringARowShowsItsButtons();
    void deleteAsksUntilThePointerLeaves();
    void confirmingErasesEveryCopy();
    void reopenAddsATabAndCloses();
    void anUnreadableFileOpensElsewhere();
    void aNoteNearTheLimitOpensElsewhere();
    void aRowsTooltipIsItsText();
    void theKeyboardWalksTheRows();
    void aLargeOddArchiveListsWhatTheStoreLists();

private:
    // An archive file closed minutesAgo before now; its name is a fresh identifier unless given.
    QString archive(const QByteArray &text, int minutesAgo, const QString &name = QString());
    void show();
    [[nodiscard]] QWidget *viewport() const { return m_view->list()->viewport(); }
    // The point is in the viewport's coordinates, so it can go straight into events sent to
    // viewport().
    [[nodiscard]] QPoint centreOf(qsizetype row, ArchiveListLayout::Part part) const;

    // Declared before m_view, which is built on it, so that destruction in reverse order takes the
    // view first.
    std::unique_ptr<NoteWindowFixture> m_models;
    std::unique_ptr<ArchiveView> m_view;
    QDateTime m_now;
};

void TestArchiveView::init()
{
    m_models = std::make_unique<NoteWindowFixture>();
    m_now = QDateTime::currentDateTime();
}

void TestArchiveView::cleanup()
{
    // The view was built from models() of the fixture, so it has to go while they still exist.
    m_view.reset();
    m_models.reset();
}

QString TestArchiveView::archive(const QByteArray &text, int minutesAgo, const QString &name)
{
    // A generated name keeps the files of one test apart. Two calls with the same given name would
    // leave one file, since WriteOnly truncates.
    const QString fileName = name.isEmpty()
        ? QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".txt")
        : name;
    const QString path
        = QDir(DataDirectory::archiveFolder(m_models->store.rootDirectory())).filePath(fileName);
    QFile file(path);
    // write() returns -1 on failure and 0 for an empty text, so comparing with the size catches
    // failed and short writes and still lets an empty file through. qFatal ends the whole run,
    // because the checks that follow mean nothing without the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    // Written out first, so closing the file does not touch its time again.
    file.flush();
    // A larger minutesAgo is an older file: 30 puts the time 1800 seconds before m_now.
    file.setFileTime(m_now.addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime);
    return path;
}

void TestArchiveView::show()
{
    m_view = std::make_unique<ArchiveView>(m_models->models());
    // The view reads the same fixed instant that the file times are counted from, so a note's age
    // does not grow while the test runs.
    m_view->setClock([this] { return m_now; });
    m_view->resize(390, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

QPoint TestArchiveView::centreOf(qsizetype row, ArchiveListLayout::Part part) const
{
    const ArchiveListLayout::RowGeometry geometry = m_view->list()->rowGeometry(row);
    // Row leaves the switch for the title's centre below, not for the middle of geometry.row.
    // Without a default label the compiler can warn when a Part is added and not handled here.
    switch (part) {
    case ArchiveListLayout::Part::Reopen:
        return geometry.reopen.center().toPoint();
    case ArchiveListLayout::Part::Delete:
        return geometry.deleteButton.center().toPoint();
    case ArchiveListLayout::Part::Confirmation:
        return geometry.confirmation.center().toPoint();
    case ArchiveListLayout::Part::Row:
        break;
    }
    return geometry.title.center().toPoint();
}

void TestArchiveView::withNothingListedItExplains()
{
    // Both files are in the folder, 4 and 12 letters long without a space, yet neither is listed,
    // so the empty state must show although the folder is not empty.
    archive("milk", 5);
    archive("twelveletter", 5);
    show();
    QVERIFY(m_view->emptyState()->isVisible());
    QVERIFY(!m_view->list()->isVisible());
    QVERIFY(!m_view->count()->isVisible());
    const QList<QLabel *> labels = m_view->emptyState()->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->text(), QStringLiteral("Nothing closed yet."));
    QCOMPARE(labels.at(1)->text(),
        QStringLiteral("Notes you close land here — the empty ones are not kept."));
}

void TestArchiveView::listsNewestFirstWithTheCount()
{
    // Written in the order oldest, newest, middle, so a list in writing order would fail as surely
    // as one sorted the wrong way round. The title expected for this note has lost the "# " and
    // the body line.
    archive("# Oldest note\nbody", 30);
    archive("newest note here", 1);
    archive("middle note here", 10);
    show();
    QVERIFY(!m_view->emptyState()->isVisible());
    QVERIFY(m_view->count()->isVisible());
    QCOMPARE(m_view->count()->text(), QStringLiteral("3"));
    QStringList titles;
    for (const ArchivedNote &note : m_view->list()->notes()) {
        titles.append(note.title);
    }
    QCOMPARE(titles,
        (QStringList { QStringLiteral("newest note here"), QStringLiteral("middle note here"),
            QStringLiteral("Oldest note") }));
}

void TestArchiveView::hoveringARowShowsItsButtons()
{
    using Shows = ArchiveSlot::Shows;
    archive("first note text", 1);
    archive("second note text", 2);
    show();
    ArchiveListView *list = m_view->list();
    QCOMPARE(list->slotShows(0), Shows::Date);
    // The row under the pointer swaps its date for the buttons while row 0 keeps its date. The
    // QTRY form runs the event loop until the move has taken effect.
    QTest::mouseMove(viewport(), centreOf(1, ArchiveListLayout::Part::Row));
    QTRY_COMPARE(list->slotShows(1), Shows::Actions);
    QCOMPARE(list->slotShows(0), Shows::Date);
    // On to the close button: every row shows its date, the button darkens.
    SymbolButton *close = m_view->closeButton();
    QCOMPARE(close->fillOpacity(), 0.06);
    QTest::mouseMove(close);
    QTRY_COMPARE(list->slotShows(1), Shows::Date);
    QTRY_COMPARE(close->fillOpacity(), 0.10);
    QCOMPARE(close->toolTip(), QStringLiteral("Close the archive"));
    // Opened first, since show() just shows the widget: isOpen() being false after the click
    // proves something only if it was true before.
    m_models->archive.setOpen(true);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!m_models->archive.isOpen());
}

void TestArchiveView::deleteAsksUntilThePointerLeaves()
{
    using Shows = ArchiveSlot::Shows;
    const QString path = archive("a note to keep", 1);
    show();
    ArchiveListView *list = m_view->list();
    QTest::mouseMove(viewport(), centreOf(0, ArchiveListLayout::Part::Row));
    // The first click on the delete button erases nothing; it turns the row's slot into the
    // question.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(0, ArchiveListLayout::Part::Delete));
    QCOMPARE(list->slotShows(0), Shows::Confirmation);
    QTest::mouseMove(viewport(), centreOf(0, ArchiveListLayout::Part::Row));
    QCOMPARE(list->slotShows(0), Shows::Confirmation);
    // Leaving the list drops the question, and coming back shows the plain buttons again, so a
    // later click has to ask anew.
    QTest::mouseMove(m_view->closeButton());
    QTRY_COMPARE(list->slotShows(0), Shows::Date);
    QTest::mouseMove(viewport(), centreOf(0, ArchiveListLayout::Part::Row));
    QTRY_COMPARE(list->slotShows(0), Shows::Actions);
    QVERIFY(QFile::exists(path));
}

void TestArchiveView::confirmingErasesEveryCopy()
{
    // Three files hold the same note: one plain, one with blank lines and spaces around the text,
    // one whose name is no UUID. They share one row, so with the other note the count is 2, and
    // row 0 is the shopping list because its newest copy is 1 minute old.
    const QString newer = archive("shopping list today", 1);
    const QString older = archive("\n\nshopping list today  \n", 20);
    const QString unnamed = archive("shopping list today", 30, QStringLiteral("notes-copy.txt"));
    const QString other = archive("another note here", 5);
    show();
    QCOMPARE(m_view->count()->text(), QStringLiteral("2"));
    QTest::mouseMove(viewport(), centreOf(0, ArchiveListLayout::Part::Row));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(0, ArchiveListLayout::Part::Delete));
    QTest::mouseClick(
        viewport(), Qt::LeftButton, {}, centreOf(0, ArchiveListLayout::Part::Confirmation));
    QVERIFY(!QFile::exists(newer));
    QVERIFY(!QFile::exists(older));
    QVERIFY(!QFile::exists(unnamed));
    QVERIFY(QFile::exists(other));
    QCOMPARE(m_view->count()->text(), QStringLiteral("1"));
    QCOMPARE(m_view->list()->notes().at(0).title, QStringLiteral("another note here"));
    // The remaining note has moved up into row 0, under the resting pointer. It must not inherit
    // the question, or one more click would erase a note nobody asked about.
    QVERIFY(m_view->list()->slotShows(0) != ArchiveSlot::Shows::Confirmation);
}

void TestArchiveView::reopenAddsATabAndCloses()
{
    const QByteArray text = "# Recipe\nflour, water, salt";
    archive(text, 3);
    m_models->archive.setOpen(true);
    show();
    // Compared as a difference, so the test does not depend on how many tabs the fixture starts
    // with.
    const qsizetype tabsBefore = m_models->store.tabIDs().size();
    QTest::mouseMove(viewport(), centreOf(0, ArchiveListLayout::Part::Row));
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(0, ArchiveListLayout::Part::Reopen));
    QCOMPARE(m_models->store.tabIDs().size(), tabsBefore + 1);
    QCOMPARE(m_models->store.activeTabID(), m_models->store.tabIDs().last());
    // The tab gets the whole text, heading mark included, not the title the list shows.
    QCOMPARE(m_models->store.activeText(), QString::fromUtf8(text));
    QVERIFY(!m_models->archive.isOpen());
    // The archive file stays: the note is listed again the next time.
    m_view->hide();
    m_view->show();
    QCOMPARE(m_view->list()->notes().size(), 1);
}

// A file set aside as holding no text says so, and its button hands it to the desktop's editor:
// no tab is added, the panel stays open.
void TestArchiveView::anUnreadableFileOpensElsewhere()
{
    // Latin-1 bytes: in UTF-8 \xe9 opens a three-byte sequence, but a space follows it, so
    // decoding fails. The letter after \xe8 must not be a hex digit, or the escape would swallow
    // it.
    const QString path = archive("caf\xe9 cr\xe8me", 3);
    m_models->archive.setOpen(true);
    show();
    QCOMPARE(m_view->list()->notes().size(), 1);
    QCOMPARE(m_view->list()->notes().first().path, path);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_view->list());
    QCOMPARE(
        list->child(0)->text(QAccessible::Name), QStringLiteral("Unreadable file: not UTF-8 text"));
    const QPoint title = centreOf(0, ArchiveListLayout::Part::Row);
    // Sent by hand, so the test need not wait for the tooltip delay. For a file without text the
    // tooltip carries the path instead.
    QHelpEvent help(QEvent::ToolTip, title, viewport()->mapToGlobal(title));
    QCoreApplication::sendEvent(viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(path));
    const qsizetype tabsBefore = m_models->store.tabIDs().size();
    // Must be registered before the click. Qt Test fails the function if an expected message never
    // comes, so this also proves that the opening was attempted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openDocument"));
    QTest::mouseMove(viewport(), title);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(0, ArchiveListLayout::Part::Reopen));
    QCOMPARE(m_models->store.tabIDs().size(), tabsBefore);
    QVERIFY(m_models->archive.isOpen());
    QVERIFY(QFile::exists(path));
}

// A file made elsewhere, within the limit but with so many lines that a tab's file could pass it
// (each line end may be written as CR LF): no tab could take it whole, so it opens elsewhere too
// rather than as an empty tab.
void TestArchiveView::aNoteNearTheLimitOpensElsewhere()
{
    // Four bytes a line, one line short of the limit. With a limit of 4000 bytes that would be 999
    // lines and 3996 bytes, but 4995 bytes once each line end takes two.
    const QByteArray text = QByteArray("a b\n").repeated(NoteFile::maximumBytes / 4 - 1);
    // Checks the premise: the store's own rule must refuse this text, or the rest would test an
    // ordinary note.
    QVERIFY(!NoteFile::editFits({}, 0, 0, QString::fromUtf8(text)));
    const QString path = archive(text, 3);
    m_models->archive.setOpen(true);
    show();
    const qsizetype tabsBefore = m_models->store.tabIDs().size();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openDocument"));
    m_view->list()->reopenNote(0);
    QCOMPARE(m_models->store.tabIDs().size(), tabsBefore);
    QVERIFY(m_models->archive.isOpen());
    QVERIFY(QFile::exists(path));
}

void TestArchiveView::aRowsTooltipIsItsText()
{
    // The inserted space makes 501 characters; the tooltip keeps 300 of them and adds an ellipsis,
    // hence 301.
    archive(QByteArray(500, 'w').insert(3, ' '), 1);
    show();
    const QPoint title = centreOf(0, ArchiveListLayout::Part::Row);
    QHelpEvent help(QEvent::ToolTip, title, viewport()->mapToGlobal(title));
    QCoreApplication::sendEvent(viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString shown = QToolTip::text();
    QCOMPARE(shown.size(), 301);
    QVERIFY(shown.endsWith(u'\u2026'));
}

void TestArchiveView::theKeyboardWalksTheRows()
{
    using Shows = ArchiveSlot::Shows;
    const QString first = archive("first note text", 1);
    const QString second = archive("second note text", 2);
    archive("third note text", 3);
    show();
    ArchiveListView *list = m_view->list();
    // The list takes the focus without a click; the keys below depend on it.
    QTRY_VERIFY(list->hasFocus());
    // The first Down selects row 0 and the second row 1.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->slotShows(1), Shows::Actions);
    // Same two steps as with the mouse: the first Delete asks, the second erases.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->slotShows(1), Shows::Confirmation);
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(!QFile::exists(second));
    QCOMPARE(m_view->count()->text(), QStringLiteral("2"));
    // The next note took the deleted one's place.
    QCOMPARE(list->slotShows(1), Shows::Actions);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->slotShows(0), Shows::Actions);
    // Return reopens the selected note as a tab, and its archive file stays.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(m_models->store.activeText(), QStringLiteral("first note text"));
    QVERIFY(QFile::exists(first));
}

void TestArchiveView::aLargeOddArchiveListsWhatTheStoreLists()
{
    for (int i = 0; i < 5000; ++i) {
        // The number makes each text different, so no two are merged as copies. Ages repeat every
        // 600 notes, so 8 or 9 notes share each time and the order has to cope with ties.
        archive(QStringLiteral("note number %1 of the archive").arg(i).toUtf8(), i % 600);
    }
    archive(QByteArray(), 1);
    archive("not \xff\xfe utf-8 at all", 1);
    const QString folder = DataDirectory::archiveFolder(m_models->store.rootDirectory());
    // Opening a FIFO for reading blocks until a writer appears, so a listing that opened this
    // entry would hang in show(). The UUID name keeps it from being passed over for its name
    // alone.
    const QString fifo
        = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".txt");
    QCOMPARE(mkfifo(QFile::encodeName(QDir(folder).filePath(fifo)).constData(), 0600), 0);
    // The target does not exist, which makes this a dangling link with a well-formed name.
    QVERIFY(QFile::link(QDir(folder).filePath(QStringLiteral("gone.txt")),
        QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".txt")));
    show();
    // The file that holds no text is listed too, to be opened elsewhere.
    QCOMPARE(m_view->list()->notes().size(), 5001);
    QCOMPARE(m_view->count()->text(), QStringLiteral("5001"));
    // The last row is reachable.
    m_view->list()->verticalScrollBar()->setValue(m_view->list()->verticalScrollBar()->maximum());
    // Rows count from 0, so 5000 is the last of 5001. Its geometry moves with the scroll position,
    // which is why it can be compared with the viewport's rectangle.
    QVERIFY(viewport()->rect().intersects(m_view->list()->rowGeometry(5000).row.toRect()));
}

QTEST_MAIN(TestArchiveView)
#include "tst_archiveview.moc"
