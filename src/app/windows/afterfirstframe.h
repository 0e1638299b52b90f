#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs an action once a window just shown has put out its first frame, so that start-up work the
// frame does not need (the tray icon, its menu, their round trips) does not hold it up. A window
// that draws nothing within a second (covered on a desktop without a compositor, say), or goes
// away first, lets the action run anyway. Owned by context: gone with it, the action never runs.
class AfterFirstFrame final : public QObject {
    Q_OBJECT

public:
    AfterFirstFrame(QWidget *window, QObject *context, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void run();

    QPointer<QWidget> m_window;
    std::function<void()> m_action;
    QTimer m_deadline;
};
