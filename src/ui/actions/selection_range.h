#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::ui {

// The visible row that shows the path; none when no row does.
std::optional<std::size_t> row_of_path(const fs::FileTab& tab, std::string_view path);
// The visible row of the tab's cursor item.
std::optional<std::size_t> cursor_row(const fs::FileTab& tab);

// Where a range selection starts: the tab's range anchor, else its cursor
// item.
std::optional<std::string> range_anchor_or_cursor(const fs::FileTab& tab);

// The tab's range anchor and the end of its previous range. Cursor moves
// drop both, so a range extension keeps them aside and puts them back.
struct RangeState {
  std::optional<std::string> anchor;
  std::optional<std::string> end;
};
RangeState range_state(const fs::FileTab& tab);
void restore_range_state(fs::FileTab& tab, RangeState state);

// Selects the items from the range anchor to the cursor item (the anchor
// becomes the cursor item when the tab has none) and deselects the items of
// the previous range, anchor to previous end, that now fall outside; the
// cursor item becomes the range end. An anchor no row shows any more counts
// as the cursor item. Used by the keyboard's range extensions and by
// Shift-clicks, after the cursor was put on the item. True when the
// selection changed.
bool select_range_to_cursor(fs::FileTab& tab, const fs::TabContext& ctx);

}  // namespace quorin::ui
