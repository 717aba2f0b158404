/*
 * Counts and shapes the rows a pane shows, given as a range with a hidden middle or as a list of
 * entries.
 */
#include "ui/chrome/window_panes/shape_visible_rows.h"

#include <vector>

#include "ui/views/file_view/row_shaping.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// An end before the start counts as 0, where the unsigned subtraction would wrap round.
std::size_t span(std::size_t start, std::size_t end) { return end > start ? end - start : 0; }

}  // namespace

std::size_t visible_row_count(const VisibleItems& rows) {
  if (const auto* split = std::get_if<ui::SplitRange>(&rows)) {
    // Rows 10 to 14 and 20 to 23, ends excluded, give 4 + 3 = 7.
    return span(split->start, split->hidden_start) + span(split->hidden_end, split->end);
  }
  return std::get<std::vector<std::size_t>>(rows).size();
}

void shape_visible_rows(Tab& tab, const VisibleItems& rows, const ui::TabContext& ctx) {
  ui::reshape_item_labels(tab, ctx);
  if (const auto* entries = std::get_if<std::vector<std::size_t>>(&rows)) {
    ui::ensure_entries_shaped(tab, ctx, *entries);
    return;
  }
  const ui::SplitRange& split = std::get<ui::SplitRange>(rows);
  ui::ensure_rows_shaped(tab, ctx, split.start, split.hidden_start);
  if (split.end > split.hidden_end) ui::ensure_rows_shaped(tab, ctx, split.hidden_end, split.end);
}

}  // namespace quorin::ui
