#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// A second plain click on the same Tags or Bookmarks row within this long
// opens its editor (a fixed value, not the system's double-click time).
inline constexpr std::chrono::milliseconds kSidebarSecondClick{450};

// The press of a hit that drags rather than acts at once: a Tags row with
// a tag (no tag editor or rename open), a Bookmarks row with a bookmark or
// folder (no bookmark rename open), one of two or more saved Layouts rows,
// an entry of a reorderable row menu, a panel's tab (while the filter is
// blank), a panel's scrollbar, or the gap
// between two panels. True when a press-drag was armed; the click of a row
// menu entry or tab then waits for the release.
bool arm_sidebar_press_drag(Sidebar& s, const SidebarHit& hit, const SidebarFrame& f, float x, float y);

// While a panel divider is dragged: the height the upper panel would take
// for the pointer at `pointer_y`, its height at the press moved by as much
// as the pointer moved since.
float divider_drag_height(const Sidebar& s, float pointer_y);

// The fit button of the gap `gap` (between spans gap and gap + 1): the
// upper panel fits its content, or, when it already does, goes back to the
// share it had before the last fit. The change is animated. True when
// something changed.
bool press_panel_fit(Sidebar& s, const SidebarFrame& f, std::size_t gap);

// A pointer move while a sidebar press-drag is armed: the splitter follows
// the pointer; a pressed row starts dragging after 5 px and then tracks
// where it would drop. None when nothing is armed (the move goes on), else
// whether to redraw.
std::optional<bool> sidebar_press_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y);

// The drop of a started Layouts, Tags or Bookmarks row drag: the layout
// moves (`active_layout` is the one the window shows), the tag moves under
// its new parent, the bookmark is placed.
void drop_dragged_row(Sidebar& s, const SidebarRowPressDrag& d, std::optional<std::uint64_t> active_layout,
                      text::FontContext& fonts);

}  // namespace quorin::ui
