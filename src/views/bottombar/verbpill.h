#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <optional>

// One button of the bottom bar: a rounded pill with an icon, a word, both, or a paper swatch as
// its label. Filled with the text colour at 15 % when on, 10 % while hovered (the bar decides
// which pill is), else 6 %; the label is in the primary colour when on, else the secondary.
// Reachable by Tab, but a click leaves the keyboard focus where it was (in the editor).
//
// Signals: hoverEntered when the pointer enters the pill, hoverLeft when it leaves.
class VerbPill final : public QAbstractButton {
    Q_OBJECT

public:
    VerbPill(const QString &hoverKey, const QString &toolTip, QWidget *parent);

    // The pills' label font, 11.5 px medium, from the font of widget.
    [[nodiscard]] static QFont labelFont(const QWidget &widget);

    [[nodiscard]] const QString &hoverKey() const { return m_hoverKey; }
    // An icon of the resources, drawn in the label colour in a square of side.
    void setSymbol(const QString &path, int side);
    // Whether the word (the button's text) is shown after the icon.
    void setShowsText(bool shows);
    // A 16 px circle of the colour in place of an icon.
    void setSwatch(const QColor &colour);
    [[nodiscard]] const std::optional<QColor> &swatch() const { return m_swatch; }
    void setOn(bool on);
    [[nodiscard]] bool isOn() const { return m_isOn; }
    void setHovered(bool hovered);
    [[nodiscard]] bool isHovered() const { return m_isHovered; }
    [[nodiscard]] QColor fillColor() const;
    [[nodiscard]] QColor labelColor() const;

Q_SIGNALS:
    void hoverEntered();
    void hoverLeft();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintSymbol(QPainter &painter, const QRectF &frame);
    [[nodiscard]] qreal labelWidth() const;

    QString m_hoverKey;
    QString m_symbolPath;
    int m_symbolSide = 0;
    bool m_showsText = true;
    std::optional<QColor> m_swatch;
    bool m_isOn = false;
    bool m_isHovered = false;
    QPixmap m_symbol;
    // The colour and pixel ratio m_symbol was drawn for.
    std::pair<QRgb, qreal> m_symbolKey {};
};
