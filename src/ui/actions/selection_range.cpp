#include "ui/actions/selection_range.h"

#include <algorithm>
#include <utility>

#include "fs/tabs/tab_labels.h"

namespace quorin::ui {

std::optional<std::size_t> row_of_path(const fs::FileTab& tab, std::string_view path) {
  for (std::size_t i = 0; i < tab.rows.size(); ++i) {
    const fs::ViewRow& row = tab.rows[i];
    if (row.entry < tab.entries.size() && tab.entries[row.entry].path == path) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> cursor_row(const fs::FileTab& tab) {
  if (!tab.cursor) return std::nullopt;
  return row_of_path(tab, *tab.cursor);
}

std::optional<std::string> range_anchor_or_cursor(const fs::FileTab& tab) {
  return tab.range_anchor ? tab.range_anchor : tab.cursor;
}

RangeState range_state(const fs::FileTab& tab) { return RangeState{.anchor = tab.range_anchor, .end = tab.range_end}; }

void restore_range_state(fs::FileTab& tab, RangeState state) {
  tab.range_anchor = std::move(state.anchor);
  tab.range_end = std::move(state.end);
}

bool select_range_to_cursor(fs::FileTab& tab, const fs::TabContext& ctx) {
  const auto to = cursor_row(tab);
  if (!to) return false;
  if (!tab.range_anchor) tab.range_anchor = tab.cursor;
  const std::size_t from = row_of_path(tab, *tab.range_anchor).value_or(*to);
  const std::size_t first = std::min(from, *to);
  const std::size_t last = std::max(from, *to);

  bool changed = false;
  if (tab.range_end) {
    if (const auto previous_end = row_of_path(tab, *tab.range_end)) {
      const std::size_t old_first = std::min(from, *previous_end);
      const std::size_t old_last = std::max(from, *previous_end);
      for (std::size_t i = old_first; i <= old_last; ++i) {
        if (i >= first && i <= last) continue;
        if (auto path = fs::entry_path_at_row(tab, i)) changed |= tab.selection.erase(*path) > 0;
      }
    }
  }
  for (std::size_t i = first; i <= last; ++i) {
    if (auto path = fs::entry_path_at_row(tab, i)) changed |= tab.selection.insert(std::move(*path)).second;
  }
  tab.range_end = tab.cursor;
  if (changed) fs::update_status_label(tab, ctx);
  return changed;
}

}  // namespace quorin::ui
