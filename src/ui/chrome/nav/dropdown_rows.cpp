/*
 * Limits the scroll position of the header's drop-down lists and derives their scrollbars from it.
 */
#include "ui/chrome/nav/dropdown_rows.h"

#include <algorithm>

namespace quorin::ui {

std::optional<ListScrollbar> history_list_scrollbar(std::size_t rows, std::size_t first, const Rect& panel) {
  const std::size_t visible = std::min(rows, kShownDropdownRows);
  // `visible` never exceeds `rows`, so the subtraction cannot wrap.
  return list_scrollbar(rows, visible, std::min(first, rows - visible), panel, kHistoryRow);
}

ShownRows folder_list_rows(std::size_t count, std::size_t stored_first) {
  // With 30 folders the last page starts at 18, so a stored 25 becomes 18; short lists start at 0.
  const std::size_t last_page = count > kShownDropdownRows ? count - kShownDropdownRows : 0;
  return ShownRows{std::min(last_page, stored_first), std::min(count, kShownDropdownRows)};
}

std::optional<ListScrollbar> folder_list_scrollbar(std::size_t count, std::size_t first, const Rect& panel) {
  const ShownRows shown = folder_list_rows(count, first);
  return list_scrollbar(count, shown.count, shown.first, panel, kFolderRow);
}

}  // namespace quorin::ui
