/*
 * Gives the columns view's answers for a tab with no listed items. Because column_entries returns
 * nothing for every column, active_column_items is empty too, and the functions that would change
 * the tab leave it untouched.
 */
#include "fs/tabs/column_view_hooks.h"

namespace quorin::fs {

std::vector<std::string> active_column_items(const FileTab& tab) { return column_entries(tab, tab.active_column_index); }

std::optional<std::size_t> active_column_current_index(const FileTab& tab) {
  if (tab.active_column_index >= tab.column_cursors.size()) return std::nullopt;
  const auto& cursor = tab.column_cursors[tab.active_column_index];
  if (!cursor) return std::nullopt;
  const std::vector<std::string> items = active_column_items(tab);
  // Matches by path; with an empty list the loop never runs, so even a set cursor yields none.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == *cursor) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> last_column_selection(const FileTab&) { return std::nullopt; }

std::vector<std::string> column_entries(const FileTab&, std::size_t) { return {}; }

void sync_column_stack(FileTab&) {}

void column_scroll_to_row(FileTab&, std::size_t, std::size_t) {}

void rebuild_column_lists(FileTab&) {}

}  // namespace quorin::fs
