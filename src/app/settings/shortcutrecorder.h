#pragma once

#include <QAbstractButton>

class AppSettings;

// The button that records the global shortcut. A click starts listening; then every key press in
// every window of the program goes to it and nowhere else: Escape cancels, Backspace clears the
// shortcut, a combination with Ctrl, Alt or Meta becomes the shortcut, other keys are ignored
// (see decideRecorderKey). Its text is the shortcut, "Type shortcut…" while it listens, or
// "Record Shortcut" when there is none.
//
// Signals: recordingChanged on every start and stop; shortcutChanged after a combination was
// recorded or the shortcut cleared, once the preferences hold it and listening has stopped,
// also when the same combination was recorded again.
class ShortcutRecorder final : public QAbstractButton {
    Q_OBJECT

public:
    explicit ShortcutRecorder(AppSettings &settings, QWidget *parent = nullptr);

    [[nodiscard]] bool isRecording() const { return m_recording; }
    void startRecording();
    void stopRecording();

    QSize sizeHint() const override;

Q_SIGNALS:
    void recordingChanged(bool recording);
    void shortcutChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void handleKeyPress(const QKeyEvent *event);
    void showLabel();

    AppSettings &m_settings;
    bool m_recording = false;
    bool m_showsFocusRing = false;
};
