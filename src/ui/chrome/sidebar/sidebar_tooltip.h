#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/kit/overlay/tooltip_content.h"

namespace quorin::ui {

// The tooltip of what the sidebar's hover names, for the pointer at
// `pointer_x`: the toggle button, a row and its buttons, the filter field
// and its mode buttons, a header's action button, a disabled entry of a
// locked layout's menu. Most are anchored on a 24-px box centred on the
// pointer across the target's height; none for targets without a tip and
// rows that are not on screen.
// What the filter field's tip says about the file-name index: whether its
// speed-up is switched on, whether the index answers and whether searches
// reach the whole computer.
struct FilterIndexState {
  bool enabled = false;
  bool ready = false;
  bool whole_computer = false;
};
std::vector<std::string> filter_field_tip_lines(const FilterIndexState& index);

std::optional<TooltipContent> sidebar_tooltip(const SidebarFrame& f, float pointer_x);

}  // namespace quorin::ui
