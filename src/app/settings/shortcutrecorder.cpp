/*
 * Lets the user set the global shortcut by pressing it. A click toggles recording, and while it is
 * on, an event filter on the application object takes key presses before their target does and
 * passes them to decideRecorderKey. A recorded or cleared shortcut goes into the settings first,
 * then recording stops, then shortcutChanged is emitted. The label is worked out from m_recording
 * and the stored shortcut, so showLabel has to run after either one changes.
 */
#include "app/settings/shortcutrecorder.h"

#include "app/settings/keyboardfocus.h"
#include "settings/appsettings.h"
#include "settings/recorderkeydecision.h"
#include "views/paint/continuouscorners.h"
#include "views/paint/labelcolors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int narrowest = 130;
constexpr int textPadding = 5;
constexpr int sidePadding = 10;
constexpr qreal cornerRadius = 6;
constexpr int labelPixelSize = 12;

} // namespace

ShortcutRecorder::ShortcutRecorder(AppSettings &settings, QWidget *parent)
    : QAbstractButton(parent)
    , m_settings(settings)
{
    // sizeHint measures with font(), so the label's font is set on the widget itself and not only
    // while painting.
    QFont labelFont = font();
    labelFont.setPixelSize(labelPixelSize);
    labelFont.setWeight(QFont::Medium);
    setFont(labelFont);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this,
        [this] { m_recording ? stopRecording() : startRecording(); });
    // The label also follows changes to the setting that did not come from this button.
    connect(&m_settings, &AppSettings::globalShortcutChanged, this, &ShortcutRecorder::showLabel);
    showLabel();
}

void ShortcutRecorder::startRecording()
{
    // A second start would announce recordingChanged(true) again without a stop in between.
    if (m_recording) {
        return;
    }
    m_recording = true;
    // A filter on the application object sees an event before its receiver does, whichever window
    // has the focus.
    qApp->installEventFilter(this);
    showLabel();
    Q_EMIT recordingChanged(true);
}

void ShortcutRecorder::stopRecording()
{
    // Callers may stop without asking first: when nothing is being recorded, no signal goes out.
    if (!m_recording) {
        return;
    }
    // Cleared before showLabel, which reads it to choose between the prompt and the shortcut.
    m_recording = false;
    qApp->removeEventFilter(this);
    showLabel();
    Q_EMIT recordingChanged(false);
}

void ShortcutRecorder::showLabel()
{
    const auto &shortcut = m_settings.globalShortcut();
    if (m_recording) {
        setText(tr("Type shortcut…"));
    } else {
        setText(shortcut ? shortcut->display : tr("Record Shortcut"));
    }
    // Its row names it; what it shows is the value.
    setAccessibleDescription(text());
    // The size hint depends on the text and the size policy is fixed, so the layout must be told
    // to ask again.
    updateGeometry();
    update();
}

bool ShortcutRecorder::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepted, so no command's shortcut fires and the press itself comes here.
        event->accept();
        return true;
    case QEvent::KeyPress:
        handleKeyPress(static_cast<const QKeyEvent *>(event));
        return true;
    // Mouse events pass through, so a click on the button still ends the recording.
    default:
        return false;
    }
}

void ShortcutRecorder::handleKeyPress(const QKeyEvent *event)
{
    const RecorderKeyDecision decision
        = decideRecorderKey(KeyPress { event->key(), event->modifiers(), event->nativeScanCode() });
    switch (decision.action) {
    case RecorderKeyAction::Ignore:
        return;
    case RecorderKeyAction::Cancel:
        stopRecording();
        return;
    case RecorderKeyAction::Clear:
    case RecorderKeyAction::Record:
        // Clearing and recording differ only in the shortcut that the decision carries. It is
        // stored while m_recording is still true, so the prompt stays until stopRecording shows
        // the new value.
        m_settings.setGlobalShortcut(decision.shortcut);
        stopRecording();
        Q_EMIT shortcutChanged();
        return;
    }
}

QSize ShortcutRecorder::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Wide enough for the longest of its texts, so it does not jump when recording starts.
    int textWidth = metrics.horizontalAdvance(text());
    for (const QString &other : { tr("Type shortcut…"), tr("Record Shortcut") }) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(other));
    }
    // A text 100 px wide needs 100 + 2 * 10 = 120 and gets the minimum of 130; one of 140 px gets
    // 160.
    return { std::max(narrowest, textWidth + 2 * sidePadding), metrics.height() + 2 * textPadding };
}

void ShortcutRecorder::focusInEvent(QFocusEvent *event)
{
    m_showsFocusRing = isKeyboardFocusReason(event->reason());
    QAbstractButton::focusInEvent(event);
}

void ShortcutRecorder::focusOutEvent(QFocusEvent *event)
{
    m_showsFocusRing = false;
    QAbstractButton::focusOutEvent(event);
}

void ShortcutRecorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    const QColor primary = LabelColors::primary(colours);
    const QColor accent = colours.color(QPalette::Highlight);
    const QColor fill = LabelColors::text(colours, 0.06);
    QColor border = LabelColors::text(colours, 0.15);
    // Recording and keyboard focus share the accent border; only recording colours the text as
    // well.
    if (m_recording || (m_showsFocusRing && hasFocus())) {
        border = accent;
    }
    // The 1 px stroke lies inside the edge.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawPath(continuousRoundedRect(frame, cornerRadius));

    painter.setPen(m_recording ? accent : primary);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
