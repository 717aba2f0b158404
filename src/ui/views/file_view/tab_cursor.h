#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// The cursor and the focused item as the tab's view has them: the gallery
// focuses the item it glides to, the other views the folder model's cursor.

// Puts the cursor on the entry with exactly this path and brings it into
// view the way the tab's view does; nothing when no entry has the path.
void set_cursor_to_path(Tab& tab, std::string_view path);

// Puts the cursor on an item of the tab's folder once it is listed (see
// fs::reveal_after_listing), brought into view.
void reveal_after_listing(Tab& tab, std::string_view path);

// Scrolls the details list so the cursor row lies within `height`.
void keep_cursor_visible(Tab& tab, float height);

// The position in `fs::items_in_view_order` of the focused item.
std::optional<std::size_t> focused_item_index(const Tab& tab);
// The range anchor, else the focused item.
std::optional<std::string> anchor_or_focus(const Tab& tab);

// A click with the range modifier (`extend`), optionally as a toggling
// range (`toggle_range`); a plain toggle otherwise.
void click_select(Tab& tab, const TabContext& ctx, std::string_view path, bool extend, bool toggle_range);

}  // namespace quorin::ui
