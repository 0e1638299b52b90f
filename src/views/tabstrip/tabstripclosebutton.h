#pragma once

#include "views/tabstrip/tablayout.h"

#include <QAbstractButton>

// The round close button at the strip's leading end: a real button, so it has its accessible
// name, covering the close button's padding. It takes presses only inside its hit circle; the rest
// of the padding passes them on to the strip, where they drag the window.
class TabStripCloseButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit TabStripCloseButton(QWidget *parent);

    void place(const TabStripFrames &frames);

protected:
    [[nodiscard]] bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    TabStripFrames m_frames;
};
