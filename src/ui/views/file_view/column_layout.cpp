/*
 * Lays out one column of the columns view as a grouped list, and uses the row tops of that layout
 * to scroll a column up to a row.
 */
#include "ui/views/file_view/column_layout.h"

#include <string_view>

#include "fs/tabs/column_view.h"
#include "store/settings/look_settings.h"
#include "ui/views/file_view/view_metrics.h"

namespace quorin::ui {

ListLayout column_list_layout(const Tab& tab, std::size_t i) {
  const std::string_view folder = i < tab.column_paths.size() ? std::string_view(tab.column_paths[i]) : "";
  return grouped_list_layout(tab, folder, fs::column_groups(tab, i), fs::column_entries(tab, i).size(),
                             item_size(tab), store::spacing());
}

void column_scroll_to_row(Tab& tab, std::size_t column, std::size_t row) {
  if (column >= tab.column_scrolls.size()) return;
  const float top = column_list_layout(tab, column).row_top(row);
  // With the row's top at 120, an offset of 300 becomes 120, while an offset of 50 stays.
  if (tab.column_scrolls[column] > top) tab.column_scrolls[column] = top;
}

}  // namespace quorin::ui
