#pragma once

#include <cstddef>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/pane_view/visible_item_ranges.h"

namespace quorin::ui {

// How many rows a frame asks for: both parts of a split range, or the
// listed entries.
std::size_t visible_row_count(const VisibleItems& rows);

// Shapes the tab's group labels and the rows it shows that are not shaped
// yet: for a split range its first part, then its second when that is not
// empty; for a list the entries in order. The tab's capacity decides how
// many shaped rows it keeps.
void shape_visible_rows(Tab& tab, const VisibleItems& rows, const ui::TabContext& ctx);

}  // namespace quorin::ui
