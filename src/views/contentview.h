#pragma once

#include <QWidget>

class PanelHandleStrip;
class QPlainTextEdit;
class TabsStore;

// The note panel shown by both presentations: the active note's editor on its paper, under the
// panel's handle strip. Every edit goes to the store; edits made elsewhere (the other
// presentation) show here. Owns only transient view state.
//
// Signals: closeRequested when the panel's close button is clicked; windowDragStarted when the
// pointer, pressed on a drag handle at pressedAt (global), has moved beyond the drag distance and
// is still pressed.
class ContentView final : public QWidget {
    Q_OBJECT

public:
    ContentView(TabsStore *store, bool isDetachedPresentation, QWidget *parent = nullptr);

    [[nodiscard]] QPlainTextEdit *editor() const { return m_editor; }
    // The translucent look tints the desktop's glass instead of painting opaque paper.
    void setGlassLook(bool glass);
    [[nodiscard]] bool hasGlassLook() const { return m_glassLook; }
    // Puts the caret at the very start of the note, shown, with the editor focused.
    void focusEditorAtStart();
    [[nodiscard]] bool isCaretAtStart() const;

Q_SIGNALS:
    void closeRequested();
    void windowDragStarted(const QPoint &pressedAt);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showActiveNote();
    void syncEditor();
    void onEditorTextChanged();
    void applyTextSize();

    TabsStore *m_store;
    bool m_isDetachedPresentation;
    bool m_glassLook = false;
    // Set while the editor and the store are being brought to the same text, either way.
    bool m_syncing = false;
    PanelHandleStrip *m_strip;
    QPlainTextEdit *m_editor;
};
