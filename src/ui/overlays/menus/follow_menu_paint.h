#pragma once

#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/overlays/menus/follow_menu.h"

namespace quorin::ui {

// The follow menu while it is open (it does not fade): a floating panel
// under the button it hangs from, up to 12 rows with a scrollbar past them;
// a chosen row tinted, the hovered enabled row washed, a disabled row's
// label dimmed.
void draw_follow_menu(const FollowMenu& menu, const OverlayCanvas& canvas);

}  // namespace quorin::ui
