#pragma once

#include "text/transform.h"
#include "views/bottombar/bottombarlayout.h"
#include "views/notemodels.h"
#include "views/paint/windowdraghandle.h"

#include <QWidget>

#include <optional>

class VerbPill;

// The 40 px bar along the bottom of the note window: copy, smaller and larger text, the paper
// button with the active paper's swatch, the archive button (pressed while the archive is open)
// and the four transforms. Shows the full row when it fits the width, else the compact one. In
// the detached window the stretches around the archive button drag the window.
//
// The size buttons and the archive button act on the models themselves; what needs the editor
// or the composition is asked for by signal:
// - copyRequested / transformRequested: the editor copies or rewrites its target;
// - paperButtonClicked: toggle the paper picker;
// - paperButtonFrameChanged: paperButtonFrame() moved or resized, in this bar's coordinates,
//   also when the bar itself moved in its parent;
// - windowDragStarted: a grip, pressed at pressedAt (global), was dragged past the drag distance.
class BottomBarView final : public QWidget {
    Q_OBJECT

public:
    BottomBarView(NoteModels models, Presentation presentation, QWidget *parent = nullptr);

    [[nodiscard]] QRect paperButtonFrame() const;
    [[nodiscard]] bool isCompact() const { return m_layout.compact; }
    [[nodiscard]] const std::optional<QString> &hoveredButton() const { return m_hoveredButton; }
    [[nodiscard]] VerbPill *button(BarButton which) const;
    // The window's bottom corners, so the bar's shade stays inside a rounded window.
    void setCornerRadius(qreal radius);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    void copyRequested();
    void transformRequested(Transform transform);
    void paperButtonClicked();
    void paperButtonFrameChanged();
    void windowDragStarted(const QPoint &pressedAt);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    VerbPill *addPill(BarButton which, const QString &hoverKey, const QString &toolTip);
    void addTransform(
        BarButton which, Transform transform, const QString &word, const QString &hoverKey);
    void setHoveredButton(std::optional<QString> key);
    void hoverPillUnderPointer();
    void measureWords();
    void relayout();
    void showPaperSwatch();
    [[nodiscard]] bool isOnGrip(const QPoint &pos) const;

    NoteModels m_models;
    Presentation m_presentation;
    std::array<VerbPill *, barButtonCount> m_pills {};
    BarWordWidths m_words;
    BottomBarLayout m_layout;
    std::optional<QString> m_hoveredButton;
    WindowDragHandle m_drag;
    qreal m_cornerRadius = 0;
};
