#pragma once

#include <QEasingCurve>

// The note window's two animation curves.
namespace Easing {

// cubic-bezier(0, 0, 0.58, 1)
[[nodiscard]] QEasingCurve easeOut();
// cubic-bezier(0.42, 0, 0.58, 1)
[[nodiscard]] QEasingCurve easeInOut();

} // namespace Easing
