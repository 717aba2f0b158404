#pragma once

#include "ui/window/geometry/top_band_hits.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// A press of the context-menu button at the window's pointer: an open menu
// that the press misses closes, then the menu of what lies under the
// pointer opens (a quick-bar item, a tab, the column header, a row or the
// blank area of a folder). Always takes the press; true when the window is
// to be drawn again.
bool context_menu_button_press(const WindowContext& w, const TopBandGeometry& top_band);

}  // namespace quorin::ui
