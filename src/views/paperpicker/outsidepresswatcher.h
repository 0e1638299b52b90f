#pragma once

#include <QObject>
#include <QRect>

#include <array>

class QWidget;

// While armed, watches every mouse press in a host widget (on it or on any widget inside it) and
// reports those outside two kept areas (in host coordinates). It never consumes a press: the
// press still goes on to whatever lies under it. Presses in other windows are not its business.
//
// Signals: pressedOutside, before the press reaches its widget.
class OutsidePressWatcher final : public QObject {
    Q_OBJECT

public:
    OutsidePressWatcher(QWidget *host, QObject *parent = nullptr);
    ~OutsidePressWatcher() override;

    void setArmed(bool armed);
    [[nodiscard]] bool isArmed() const { return m_armed; }
    void setKeptAreas(const QRect &first, const QRect &second);

Q_SIGNALS:
    void pressedOutside();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_host;
    std::array<QRect, 2> m_kept;
    bool m_armed = false;
};
