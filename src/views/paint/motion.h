#pragma once

class QEasingCurve;

// The durations of the note window's animations, read in one place so tests can make every
// animation instant and never wait on the clock.
namespace Motion {

// ms as given, or 0 while animations are instant.
[[nodiscard]] int duration(int ms);
void setInstant(bool instant);

// The desktop's two standard curves: cubic-bezier(0, 0, 0.58, 1) and (0.42, 0, 0.58, 1).
[[nodiscard]] const QEasingCurve &easeOut();
[[nodiscard]] const QEasingCurve &easeInOut();

} // namespace Motion
