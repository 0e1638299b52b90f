#pragma once

#include "views/notemodels.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class CardShadow;
class OutsidePressWatcher;
class QVariantAnimation;

// The speech-bubble card of paper tones above the bottom bar's paper button, floating over its
// host (the note window). A click on a swatch sets the active tab's paper; the card stays open.
// A mouse press anywhere else in the host closes it, except on the paper button, which toggles it
// through toggleAt; that press still reaches what lies under it. It fades in and out, and closes
// at once when the host is hidden. Opened from the keyboard (the paper button holds the focus),
// it takes the focus: Tab, Shift+Tab and the arrows move among the swatches, Space or Return picks
// one, Escape closes the card and gives the focus back to the button. A click never moves focus.
//
// Signals: showsPaperPickerChanged after isShown() changed (the fade may still run).
class PaperPickerView final : public QWidget {
    Q_OBJECT

public:
    PaperPickerView(NoteModels models, QWidget *host);

    // Opens the card over the paper button (in host coordinates), or closes it when open.
    void toggleAt(const QRect &paperButtonFrame);
    // The paper button moved (a resize, the bar's layout changed): the open card follows it.
    void setPaperButtonFrame(const QRect &paperButtonFrame);
    void setShown(bool shown);
    [[nodiscard]] bool isShown() const { return m_shown; }
    // The card's frame in the host; the widget reaches a pixel beyond it for the outline.
    [[nodiscard]] QRect cardFrame() const;
    [[nodiscard]] qreal beakX() const { return m_beakX; }
    // The position in the display order of the swatch that wears the ring, if any.
    [[nodiscard]] std::optional<int> selectedPosition() const;
    [[nodiscard]] qreal opacity() const { return m_opacity; }
    // A swatch's circle in this widget's coordinates, by its position in the display order.
    [[nodiscard]] QRect swatchFrame(int position) const;
    // The swatch the keyboard's ring is on while the card has the focus.
    [[nodiscard]] std::optional<int> focusedSwatch() const
    {
        return hasFocus() ? std::optional(m_keyboardSwatch) : std::nullopt;
    }
    // Sets the active tab's paper to the swatch at this position.
    void pick(int position);

Q_SIGNALS:
    void showsPaperPickerChanged(bool shows);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void fadeTo(qreal opacity);
    // Ends a fade at once: fully shown, or hidden.
    void settle();
    void setOpacity(qreal opacity);
    // Takes the focus from the paper button when the card opens from the keyboard.
    void takeFocusFromButton();
    void moveKeyboardSwatch(int step);
    // A screen reader follows the keyboard's ring from swatch to swatch.
    void tellFocusedSwatch();

    NoteModels m_models;
    QWidget *m_host;
    CardShadow *m_shadow;
    OutsidePressWatcher *m_outsidePresses;
    QVariantAnimation *m_fade;
    QRect m_paperButton;
    qreal m_beakX = 0;
    qreal m_opacity = 0;
    bool m_shown = false;
    std::optional<int> m_pressedSwatch;
    int m_keyboardSwatch = 0;
    QPointer<QWidget> m_focusReturn;
};
