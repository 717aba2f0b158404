#pragma once

#include <optional>

#include "fs/tabs/view_enums.h"

namespace quorin::ui {

// The next view mode in the stepping order gallery, columns, details,
// icons; none past either end (the order does not wrap).
std::optional<fs::ViewMode> step_view_mode(fs::ViewMode mode, int step);

// The mode after `mode` in the stepping order, wrapping from icons to the
// gallery.
fs::ViewMode next_view_mode_wrapping(fs::ViewMode mode);

}  // namespace quorin::ui
