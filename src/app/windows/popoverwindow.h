#pragma once

#include "app/windows/popoverlayout.h"

#include <QColor>
#include <QWidget>

#include <optional>

// The panel that opens under the tray icon: the note content inside a rounded chrome body whose
// beak points at the icon. Transient: it closes on an outside click, Escape, or a click on the
// icon. Built once and reused.
//
// Signals: closed after every hide, tearing off included; rightPressedOutside (global position)
// before a right click outside the panel closes it, since the click goes nowhere else.
class PopoverWindow final : public QWidget {
    Q_OBJECT

public:
    explicit PopoverWindow(QWidget *content);

    // anchor: the icon's geometry, or a 1 px rectangle at the pointer.
    void showAt(const QRect &anchor, const QSize &contentSize);
    // A solid chrome colour (the light style), or none for the desktop's translucent panel.
    void setChromeColor(std::optional<QColor> colour);
    [[nodiscard]] std::optional<QColor> chromeColor() const { return m_chromeColor; }
    void setShapedByMask(bool shaped);
    // Where the desktop blurs behind, the translucent chrome may let more of it show through.
    void setBlurredBehind(bool blurred);
    [[nodiscard]] bool isOffscreen() const;
    // Where the content sits on screen, for a torn-off window to take its place.
    [[nodiscard]] QRect contentGeometry() const;

Q_SIGNALS:
    void closed();
    void rightPressedOutside(const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyLayout(const PopoverLayout &layout);
    void updateBlurBehind();

    QWidget *m_content;
    PopoverLayout m_layout;
    std::optional<QColor> m_chromeColor;
    bool m_shapedByMask = false;
    bool m_blurredBehind = false;
};
