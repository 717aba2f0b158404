#pragma once

#include <optional>

#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/kit/overlay/tooltip_content.h"

namespace quorin::ui {

// The tooltip of what the sidebar's hover names, for the pointer at
// `pointer_x`: the toggle button, a row and its buttons, the filter field
// and its mode buttons, a header's action button, a disabled entry of a
// locked layout's menu. Most are anchored on a 24-px box centred on the
// pointer across the target's height; none for targets without a tip and
// rows that are not on screen.
std::optional<TooltipContent> sidebar_tooltip(const SidebarFrame& f, float pointer_x);

}  // namespace quorin::ui
