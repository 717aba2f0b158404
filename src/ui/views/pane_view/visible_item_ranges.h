#pragma once

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "ui/views/file_view/list_layout.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/file_view/pane_header_metrics.h"

namespace quorin::ui {

// Which items of a tab are on screen, widened by 8 rows each way so their
// texts and thumbnails are ready before they scroll in. The details,
// icons and gallery views give a split row range; the columns view a list
// of entry indices (its visible columns' rows, then the preview column's
// entry).
using VisibleItems = std::variant<ui::SplitRange, std::vector<std::size_t>>;

VisibleItems visible_item_ranges(const Tab& tab, float width, float height, float top_offset,
                                 const PaneHeaderMetrics& header, ColumnLists lists = default_column_list);

}  // namespace quorin::ui
