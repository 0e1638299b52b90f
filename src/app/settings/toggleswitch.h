#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

// Where a toggle switch of the given size paints its track and knob, the knob position going
// from 0 (off, at the left) to 1 (on, at the right). Pure, in logical pixels.
struct ToggleSwitchParts {
    QRectF track;
    QRectF knob;
};
[[nodiscard]] ToggleSwitchParts toggleSwitchParts(const QSizeF &size, qreal position);

// A small on/off switch: a rounded track, in the accent colour when on, with a round knob that
// slides across. A checkable button, so Space toggles it, Tab reaches it, and screen readers
// read its state; it shows no text of its own, its row's label names it.
class ToggleSwitch final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr QSize trackSize { 32, 18 };

    explicit ToggleSwitch(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Sets the state without the toggled signal and without the slide: for showing a state
    // read from elsewhere.
    void showChecked(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void slideTo(bool checked);

    QVariantAnimation m_slide;
    qreal m_position = 0;
    // The ring shows only when the keyboard brought the focus, as desktops do.
    bool m_showsFocusRing = false;
};
