#pragma once

// One repaint of the tab strip holding 500 tabs, offscreen, in milliseconds (the best of rounds).
[[nodiscard]] double stripRepaintMs();
