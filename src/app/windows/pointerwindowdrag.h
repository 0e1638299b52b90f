#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;

// Moves or resizes a top-level window with the pressed pointer. The window manager does it where
// it offers to; without one, the window follows the pointer by hand until the button is released.
// finished() is emitted when a by-hand drag ends; the window manager's own drags end unseen.
class PointerWindowDrag final : public QObject {
    Q_OBJECT

public:
    // Both return the drag when it runs by hand (it deletes itself when done), null otherwise.
    // pressedAt: where the press happened, in global coordinates. The pointer has usually moved
    // past the drag distance since; the window follows so that point is back under it.
    static PointerWindowDrag *startMove(QWidget *window, const QPoint &pressedAt);
    // pointer: where the press that starts the resize happened, in global coordinates.
    static PointerWindowDrag *startResize(QWidget *window, Qt::Edges edges, const QPoint &pointer);
    // For a window just shown under a pointer pressed elsewhere: the window manager would not
    // know where on the window the pointer is.
    static PointerWindowDrag *startMoveByHand(QWidget *window, const QPoint &pressedAt);

Q_SIGNALS:
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PointerWindowDrag(QWidget *window, Qt::Edges edges, const QPoint &pointer);
    [[nodiscard]] QRect geometryFor(const QPoint &globalPos) const;

    QPointer<QWidget> m_window;
    Qt::Edges m_edges; // empty for a move
    QPoint m_startPointer;
    QRect m_startGeometry;
};
