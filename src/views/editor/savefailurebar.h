#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class ArchiveModel;
class QLabel;
class QToolButton;
class TabsStore;

// What the store says of saving, as the bar reads it.
struct SaveStatus {
    QString saveFailure;
    QString rescuedFile;
    bool bothVersionsKept = false;
    qsizetype setAsideFiles = 0;
    // The data folder, when it cannot be written.
    QString readOnlyFolder {};
};

// What the bar says: a folder that cannot be written comes first (the notes are read-only);
// then a save that fails now ("Can't save notes: <reason>"); else a
// rescue copy an earlier run left; else note files set aside into the archive; else a note
// changed here and on another computer, kept both ways; all but the first the user may dismiss.
// Else nothing, and the bar hides.
struct SaveStatusNotice {
    // What the notice offers besides dismissing it.
    enum class Actions {
        None,
        // Open the rescue copy, restore its notes.
        Rescue,
        // Show the archive, where the files set aside are listed.
        ShowArchive,
    };
    QString text;
    bool dismissable = false;
    Actions actions = Actions::None;
    // Says more than the one line of text has room for; the text itself when empty.
    QString details {};
    friend bool operator==(const SaveStatusNotice &, const SaveStatusNotice &) = default;
};
[[nodiscard]] std::optional<SaveStatusNotice> saveStatusNotice(const SaveStatus &status);

// A slim band over the editor, in both presentations, while notes cannot be saved or a rescue
// copy, files set aside or a kept conflict wait for the user. It follows the store's
// saveFailure, rescuedFile, setAsideFiles and bothVersionsKept; dismissing clears the one shown
// (a rescue copy for good). The rescue notice also opens the file in the desktop's editor
// ("Open") and puts its notes back as tabs ("Restore"); the set-aside one opens the archive
// ("Show"). Its buttons take no focus from the note on a click; Tab reaches them.
class SaveFailureBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = 28;

    SaveFailureBar(TabsStore &store, ArchiveModel &archive, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void elideText();

    [[nodiscard]] std::optional<SaveStatusNotice> notice() const;

    TabsStore &m_store;
    ArchiveModel &m_archive;
    QString m_text;
    QLabel *m_label;
    QToolButton *m_open;
    QToolButton *m_restore;
    QToolButton *m_showArchive;
    QToolButton *m_dismiss;
};
