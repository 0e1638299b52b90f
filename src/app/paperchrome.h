#pragma once

#include <QColor>

#include <optional>

// The popover's chrome in the light style: the active note's paper, a shade darker, so panel
// and note read as one sheet. Any paper index is accepted; outside the tone table means the base.
[[nodiscard]] QColor paperChromeColor(std::optional<qint64> paperIndex);
