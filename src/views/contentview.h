#pragma once

#include "views/notemodels.h"

#include <QColor>
#include <QWidget>

class BottomBarView;
class ArchiveView;
class FindBarView;
class NoteDocuments;
class NoteEditor;
class PaperPickerView;
class TabStripView;
class QVariantAnimation;

// The note window shown by both presentations: the rows of the panel stacked over the active
// note's paper, the editor in the middle. Every lasting change goes through the models; edits
// made in the other presentation show here. Owns only transient view state.
//
// Signals: closeRequested when the panel's close button is clicked; windowDragStarted when the
// pointer, pressed on a window-drag area at pressedAt (global), has moved beyond the drag
// distance and is still pressed; searchCloseRequested when the find bar asks to end the search
// (its close button or Escape), which the shell's search runner does.
class ContentView final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize minimumPanelSize { 390, 220 };

    ContentView(NoteModels models, NoteDocuments &documents, Presentation presentation,
        QWidget *parent = nullptr);
    ~ContentView() override;

    [[nodiscard]] NoteEditor *editor() const { return m_editor; }
    [[nodiscard]] BottomBarView *bottomBar() const { return m_bottomBar; }
    [[nodiscard]] TabStripView *tabStrip() const { return m_tabStrip; }
    // Moves the focus to the next (+1) or previous (-1) part of the window, in the order the
    // parts are stacked: the tab strip, the find field, the editor or the archive, the bottom bar.
    void focusNextPart(int step);
    // Opens the paper picker with the focus on its swatches, or closes it.
    void togglePaperPickerFromKeyboard();
    // Made at the first use.
    [[nodiscard]] PaperPickerView *paperPicker();
    [[nodiscard]] bool showsPaperPicker() const;
    [[nodiscard]] Presentation presentation() const { return m_presentation; }
    // The translucent look tints the desktop's glass instead of painting opaque paper.
    void setGlassLook(bool glass);
    [[nodiscard]] bool hasGlassLook() const { return m_glassLook; }

Q_SIGNALS:
    void searchCloseRequested();
    void closeRequested();
    void windowDragStarted(const QPoint &pressedAt);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    [[nodiscard]] QColor paperFill() const;
    [[nodiscard]] QRect paperButtonFrame() const;
    void updateBrowsing();
    void showFindBar(bool shown);
    void showArchive(bool shown);
    // A row made later must not cover the open card.
    void keepPaperPickerOnTop();
    void crossFadePaper();

    NoteModels m_models;
    Presentation m_presentation;
    bool m_glassLook = false;
    TabStripView *m_tabStrip;
    FindBarView *m_findBar = nullptr;
    ArchiveView *m_archiveView = nullptr;
    NoteEditor *m_editor;
    BottomBarView *m_bottomBar;
    PaperPickerView *m_paperPicker = nullptr;
    // The paper fades from the fill shown when the active paper changed to the new one.
    QVariantAnimation *m_paperFade;
    QColor m_fadingFrom;
    // The paper last painted, where the next fade starts.
    QColor m_shownPaper;
};
