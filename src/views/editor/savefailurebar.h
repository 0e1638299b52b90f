#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QToolButton;
class TabsStore;

// What the bar says: a save that fails now comes first ("Can't save notes: <reason>"); else a
// rescue copy an earlier run left; else a note changed here and on another computer, kept both
// ways; the last two the user may dismiss. Else nothing, and the bar hides.
struct SaveStatusNotice {
    QString text;
    bool dismissable = false;
    // The rescue copy's notice, which offers to open the file and to restore its notes.
    bool rescue = false;
    friend bool operator==(const SaveStatusNotice &, const SaveStatusNotice &) = default;
};
[[nodiscard]] std::optional<SaveStatusNotice> saveStatusNotice(
    const QString &saveFailure, const QString &rescuedFile, bool bothVersionsKept = false);

// A slim band over the editor, in both presentations, while notes cannot be saved or a rescue
// copy or a kept conflict waits for the user. It follows the store's saveFailure, rescuedFile and
// bothVersionsKept; dismissing clears the one shown (a rescue copy for good). The rescue notice
// also opens the file in the desktop's editor ("Open") and puts its notes back as tabs
// ("Restore"). Its buttons take no focus from the note on a click; Tab reaches them.
class SaveFailureBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = 28;

    explicit SaveFailureBar(TabsStore &store, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void elideText();

    TabsStore &m_store;
    QString m_text;
    QLabel *m_label;
    QToolButton *m_open;
    QToolButton *m_restore;
    QToolButton *m_dismiss;
};
