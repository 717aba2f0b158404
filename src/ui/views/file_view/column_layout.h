#pragma once

#include <cstddef>

#include "ui/views/file_view/list_layout.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Column `i`'s list: rows of the tab's item size, its groups, the fold
// animation when it runs in this column's folder.
ListLayout column_list_layout(const Tab& tab, std::size_t i);

// Scrolls column `column` up so row `row` is not above its top; never down.
void column_scroll_to_row(Tab& tab, std::size_t column, std::size_t row);

}  // namespace quorin::ui
