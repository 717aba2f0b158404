/*
 * Moves a tab up one level through enter_folder, then puts back what that navigation resets. The
 * column state is copied beforehand, because entering the parent starts a fresh column stack, and
 * is laid under the parent afterwards. The folder just left ends up under the cursor in either
 * case.
 */
#include "fs/tabs/parent_folder.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fs/tabs/column_view.h"
#include "fs/tabs/cursor_reveal.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/selection.h"

namespace quorin::fs {

namespace {

struct ColumnState {
  std::vector<Location> paths;
  std::vector<std::optional<std::string>> cursors;
};

// The columns view keeps its columns when the parent is the plain folder
// above its first column.
std::optional<ColumnState> columns_to_keep(const FileTab& tab, const Location& parent) {
  if (tab.view_mode != ViewMode::Columns || tab.column_paths.empty() || tab.column_paths.front() != tab.location) {
    return std::nullopt;
  }
  // The parent can also be This PC or another place that is not simply the path with its last
  // component cut. The old columns would not hang under such a parent, so they are not kept.
  if (parent.empty() || parent_folder_of(tab.location) != std::string_view(parent)) return std::nullopt;
  return ColumnState{tab.column_paths, tab.column_cursors};
}

template <typename T>
std::vector<T> prepended(T first, std::vector<T> rest) {
  rest.insert(rest.begin(), std::move(first));
  return rest;
}

}  // namespace

bool go_to_parent_folder(FileTab& tab, const TabContext& ctx, const base::Clock& clock) {
  const std::optional<Location> parent = parent_location(tab);
  if (!parent || *parent == tab.location) return false;
  // A copy, since the navigation changes tab.location.
  const Location previous = tab.location;
  std::optional<ColumnState> kept = columns_to_keep(tab, *parent);

  enter_folder(tab, ctx, *parent, clock);
  if (kept) {
    tab.column_paths = prepended(*parent, std::move(kept->paths));
    // Paths and cursors gain one element each, so they stay aligned. Going up from /a/b with
    // columns /a/b and /a/b/c gives /a, /a/b and /a/b/c, with /a/b as the cursor of the new first
    // column.
    tab.column_cursors = prepended(std::optional<std::string>(previous), std::move(kept->cursors));
    tab.active_column_index = 0;
    note_change(tab, TabChange::Kind::ColumnsUnderParent);
    note_change(tab, TabChange::Kind::ColumnsToStart);
    rebuild_column_lists(tab);
  }
  set_cursor_to_path(tab, previous);
  return true;
}

}  // namespace quorin::fs
