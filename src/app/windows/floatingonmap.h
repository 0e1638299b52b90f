#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window floating on a tiling Wayland compositor (sway and its kin), which would
// otherwise stretch a new window over the whole workspace. Such compositors float a window whose
// size is fixed when it is mapped, so the size is fixed from each show until the window has been
// painted once, then the window is resizable again; other compositors see only a window that
// kept its size. Wayland has no hint that says "float", and a fixed size for the whole time
// shown would take the edge resizing away.
class FloatingOnMap final : public QObject {
    Q_OBJECT

public:
    explicit FloatingOnMap(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    QWidget *m_window;
    bool m_fixed = false;
    QSize m_minimum;
    QSize m_maximum;
};
