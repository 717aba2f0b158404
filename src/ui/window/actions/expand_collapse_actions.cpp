/*
 * Carries out the collapse and expand actions on the focused tab, with a meaning that depends on
 * the view mode. The gallery and the icons view treat them as one step back or forward, the
 * columns view moves between neighbouring columns, and the details view works on the folder tree.
 * The tree and column helpers return true when they acted, which decides whether a repaint is
 * asked for. Folders that need listing are handed to the child starter together with the tab's
 * load generation or through start_column_load.
 */
#include "ui/window/actions/expand_collapse_actions.h"

#include <algorithm>
#include <limits>
#include <vector>
#include <string>
#include <utility>

#include "fs/locations/location.h"
#include "fs/tabs/column_view.h"
#include "ui/views/file_view/gallery_position.h"
#include "fs/tabs/tree_expansion.h"
#include "fs/rows/view_rows.h"
#include "store/settings/settings_table.h"
#include "ui/window/actions/cursor_actions.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/selection_range.h"
#include "ui/views/columns/column_loads.h"
#include "ui/views/columns/column_stack_steps.h"
#include "ui/views/details/expanded_mode.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/views/file_view/tab_context.h"
#include "base/profile_span.h"

namespace quorin::ui {

namespace {

using store::Action;

void put_cursor_on_row(Tab& tab, std::size_t row) {
  tab.cursor = fs::entry_path_at_row(tab, row);
  tab.cursor_scroll_pending = true;
}

// Grouped rows count as a tree only when the store's group setting keeps it; otherwise collapsing
// does nothing.
bool tree_allowed(const Tab& tab) { return tab.group_by == fs::GroupBy::None || store::group_keeps_tree(); }

// The rows under a folder follow it one level deeper, so the parent's row
// is the nearest row above that lies shallower.
std::optional<std::size_t> parent_row(const Tab& tab, std::size_t row) {
  // With depths 0, 1, 2, 2 the last row skips its sibling at depth 2 and finds the row at depth 1.
  // A row at depth 0 has no parent.
  const std::uint32_t depth = tab.rows[row].depth;
  // The test comes before the decrement, so the unsigned index reaches row 0 without wrapping.
  for (std::size_t i = row; i-- > 0;) {
    if (tab.rows[i].depth < depth) return i;
  }
  return std::nullopt;
}

bool collapse_or_parent_in_tree(Tab& tab, const ui::TabContext& ctx) {
  if (!tab.cursor || !tree_allowed(tab)) return false;
  // An open folder closes and keeps the cursor; only when the cursor item is not expanded does the
  // same key go up to the parent row.
  if (tab.expanded.contains(*tab.cursor)) {
    // Copied because toggle_expanded receives the whole tab, and the path would otherwise be a
    // reference into the tab's own cursor.
    const std::string folder = *tab.cursor;
    ui::toggle_expanded(tab, ctx, folder);
    tab.cursor_scroll_pending = true;
    return true;
  }
  const auto row = cursor_row(tab);
  if (!row) return false;
  const auto parent = parent_row(tab, *row);
  if (!parent) return false;
  put_cursor_on_row(tab, *parent);
  return true;
}

bool expand_or_first_child_in_tree(Tab& tab, const ui::TabContext& ctx, const LoadStarters& starters) {
  const auto row = cursor_row(tab);
  if (!row || !fs::can_expand_entry(tab, *row)) return false;
  // An expanded folder is not toggled again; the cursor goes to its first child instead. In the
  // Trash this branch is taken for every expandable row, so nothing is expanded from here.
  if (tab.expanded.contains(*tab.cursor) || fs::is_trash_location(tab.location)) {
    const std::size_t next = *row + 1;
    // A first child is the very next row and lies deeper. A next row at the same depth or
    // shallower means that no child is listed, and the cursor stays.
    if (next >= tab.rows.size() || tab.rows[next].depth <= tab.rows[*row].depth) return false;
    put_cursor_on_row(tab, next);
    return true;
  }
  const std::string folder = *tab.cursor;
  fs::ExpandResult expanded = ui::toggle_expanded(tab, ctx, folder);
  // The toggle returns a load only when a listing has to be started. The expansion itself counts
  // as done even without a starter.
  if (expanded.load && starters.child) starters.child(tab.load_generation, std::move(*expanded.load));
  return true;
}

// Back to the column left of the active one, on the item selected there.
bool previous_column(Tab& tab) {
  // The active index is held to the last stored cursor: index 5 with 3 cursors becomes 2. With no
  // cursors it is 0, which the next line refuses.
  const std::size_t i = std::min(tab.active_column_index, tab.column_cursors.empty() ? 0 : tab.column_cursors.size() - 1);
  if (i == 0 || !tab.column_cursors[i - 1]) return false;
  tab.cursor = tab.column_cursors[i - 1];
  tab.active_column_index = i - 1;
  if (i - 1 < tab.column_scrolls.size()) tab.column_scrolls[i - 1] = 0.0F;
  return true;
}

// Into the column right of the active one when the active column
// highlights a folder: its first row opens there (a folder as a further
// column, whose listing starts); a column that lists nothing yet but keeps
// a highlighted item takes the keyboard on that item.
bool next_column(Tab& tab, const LoadStarters& starters) {
  // Without an active column the first one is used. There must be a column to its right and a
  // highlighted item in it.
  const std::size_t i = fs::active_column(tab).value_or(0);
  if (i + 1 >= tab.column_paths.size() || i >= tab.column_cursors.size() || !tab.column_cursors[i]) return false;
  const std::string& highlighted = *tab.column_cursors[i];
  const bool names_folder = std::any_of(tab.entries.begin(), tab.entries.end(), [&](const fs::DirEntry& e) {
    return e.is_folder && e.path == highlighted;
  });
  if (!names_folder) return false;
  const std::vector<std::uint32_t> rows = fs::column_entries(tab, i + 1);
  // The values are indexes into the tab's entries, so the first is checked against their count
  // before use.
  if (!rows.empty() && rows.front() < tab.entries.size()) {
    const fs::DirEntry& first = tab.entries[rows.front()];
    start_column_load(tab, ui::open_in_column(tab, i + 1, first.path, first.is_folder), starters.child);
    return true;
  }
  if (i + 1 >= tab.column_cursors.size() || !tab.column_cursors[i + 1]) return false;
  tab.cursor = tab.column_cursors[i + 1];
  tab.active_column_index = i + 1;
  tab.columns_scroll_x = std::numeric_limits<float>::max();
  return true;
}

}  // namespace

ActionEffect run_expand_collapse_action(UiState& ui, const ui::TabContext& ctx, store::Action action,
                                        const CursorMoveGeometry& geometry, const LoadStarters& starters) {
  // Other actions are turned away before any tab is touched, so the caller can tell them from a
  // handled action that changed nothing.
  if (action != Action::CollapseOrParent && action != Action::ExpandOrFirstChild) return ActionEffect::NotHandled;
  const bool back = action == Action::CollapseOrParent;
  Tab& tab = active_tab(focused_pane(ui));
  switch (tab.view_mode) {
    // The gallery and icons steps ask for a repaint without checking whether the cursor moved.
    case fs::ViewMode::Gallery: ui::gallery_step(tab, back ? -1 : 1); return ActionEffect::Repaint;
    case fs::ViewMode::Icons: move_cursor_by_items(ui, back ? -1 : 1, geometry); return ActionEffect::Repaint;
    case fs::ViewMode::Columns: return repaint_if(back ? previous_column(tab) : next_column(tab, starters));
    case fs::ViewMode::Details: break;
  }
  return repaint_if(back ? collapse_or_parent_in_tree(tab, ctx) : expand_or_first_child_in_tree(tab, ctx, starters));
}

bool toggle_focused_expanded_mode(UiState& ui, const TabContext& ctx) {
  const base::ProfileSpan span("toggle_focused_expanded");
  return toggle_expanded_mode(focused_pane(ui), ctx, window_load_starters(ui).child);
}

}  // namespace quorin::ui
