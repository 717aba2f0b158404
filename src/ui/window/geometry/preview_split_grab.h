#pragma once

#include <optional>

#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// The docked preview panel's divider: its inner edge (the top of a bottom
// panel, the bottom of a top one, the right of a left one, the left of a
// right one). `vertical`: the divider runs up and down, at x = position.
struct PreviewSplitEdge {
  bool vertical = false;
  float position = 0;
};
std::optional<PreviewSplitEdge> preview_split_grab(const Tab& tab, const PanelSplit& split);
// Within 4 px of the divider, along the panel's extent.
bool preview_split_handle_hit(const Tab& tab, const PanelSplit& split, float x, float y);

// The divider above the bottom info panel: a press within 4 px of its y
// (inclusive), with x inside the content's width, grabs it at the offset
// it answers; none while the panel is hidden.
std::optional<float> info_divider_grab(bool panel_shown, float content_width, float divider_y, float x, float y);

}  // namespace quorin::ui
