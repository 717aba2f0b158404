#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/views/file_view/tab.h"
#include "ui/window/geometry/cursor_move_geometry.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The cursor moves of the focused tab, by view. Each drops the range
// anchor first, so a plain move never extends an old range. Those that
// report a result say whether they acted. In the columns view a move that
// lands on a folder opens it as the next column and starts its listing
// with `start` (without a starter the frame starts it).
void move_cursor_by_rows(UiState& ui, std::int32_t n, const CursorMoveGeometry& geometry,
                         const LoadStarters& start = {});
bool move_cursor_by_page(UiState& ui, std::int32_t n, const CursorMoveGeometry& geometry,
                         const LoadStarters& start = {});
bool move_cursor_to_end(UiState& ui, bool last, const CursorMoveGeometry& geometry, const LoadStarters& start = {});
// The icons view's previous or next item.
void move_cursor_by_items(UiState& ui, std::int32_t n, const CursorMoveGeometry& geometry);

// Scrolls the icons grid of a view `width` wide showing `visible_height`
// so the cursor item is in view.
void scroll_icons_to_cursor(Tab& tab, float width, float visible_height);

}  // namespace quorin::ui
