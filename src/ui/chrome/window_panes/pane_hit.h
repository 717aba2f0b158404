#pragma once

#include <optional>

#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

// Whether the point lies in the pane's rectangle, edges included.
bool pane_rect_contains(const PaneRect& pane, float x, float y);
// Whether the point lies within 2 px of the divider's bar.
bool divider_contains(const SplitDivider& divider, float x, float y);
// The first divider of the layout under the point.
std::optional<SplitDivider> split_divider_hit(const PaneLayout& layout, float x, float y);
// The first pane of the layout whose rectangle holds the point.
std::optional<PaneRect> pane_at(const PaneLayout& layout, float x, float y);

}  // namespace quorin::ui
