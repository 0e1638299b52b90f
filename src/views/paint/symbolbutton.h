#pragma once

#include "views/paint/symbols.h"

#include <QAbstractButton>

// A plain 24 x 24 button drawn as one symbol on a soft rounded fill that darkens under the
// pointer: the find bar's step and close buttons and the archive's close button. Its help text
// is its tooltip and its accessible name; disabled, it is drawn dimmed and ignores clicks.
class SymbolButton final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int side = 24;

    SymbolButton(Symbols::Symbol symbol, const QString &help, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return { side, side }; }
    // The fill's opacity of the text colour: 0.10 under the pointer, 0.06 otherwise.
    [[nodiscard]] double fillOpacity() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Symbols::Symbol m_symbol;
    bool m_hovered = false;
};
