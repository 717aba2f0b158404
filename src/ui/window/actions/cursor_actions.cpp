#include "ui/window/actions/cursor_actions.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ui/window/actions/selection_range.h"

namespace quorin::ui {

namespace {

// Moves the cursor to the row `target` gives for the current cursor row
// (none when there is no cursor row); true when the cursor changed.
template <typename Target>
bool move_cursor(Tab& tab, Target target) {
  if (tab.rows.empty()) return false;
  const std::size_t last = tab.rows.size() - 1;
  const std::size_t row = std::min<std::size_t>(target(cursor_row(tab), last), last);
  auto path = fs::entry_path_at_row(tab, row);
  if (!path || path == tab.cursor) return false;
  tab.cursor = std::move(path);
  tab.range_anchor.reset();
  tab.range_end.reset();
  tab.cursor_scroll_pending = true;
  return true;
}

}  // namespace

bool move_cursor_by(Tab& tab, std::ptrdiff_t rows) {
  return move_cursor(tab, [rows](std::optional<std::size_t> at, std::size_t last) -> std::size_t {
    if (!at) return 0;
    const auto moved = static_cast<std::ptrdiff_t>(*at) + rows;
    return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(moved, 0, static_cast<std::ptrdiff_t>(last)));
  });
}

bool move_cursor_to_end(Tab& tab, bool to_last) {
  return move_cursor(tab, [to_last](std::optional<std::size_t>, std::size_t last) { return to_last ? last : 0; });
}

}  // namespace quorin::ui
