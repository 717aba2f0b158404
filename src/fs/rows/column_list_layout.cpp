/*
 * Describes a single column as a flat list, taking the row count from the column's entries and the
 * row height from the tab.
 */
#include "fs/rows/column_list_layout.h"

#include "fs/layouts/view_metrics.h"
#include "fs/tabs/column_view_hooks.h"

namespace quorin::fs {

ListLayout column_list_layout(const FileTab& tab, std::size_t column) {
  return ListLayout{.collapse = {},
                    .groups = {},
                    .row_count = column_entries(tab, column).size(),
                    .row_height = item_size(tab),
                    .header_height = 0.0F};
}

}  // namespace quorin::fs
