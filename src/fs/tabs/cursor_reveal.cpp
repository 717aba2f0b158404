/*
 * Places a tab's cursor on a given path, or keeps the path waiting while the item is not there
 * yet. set_cursor_to_path checks the entries and either sets the cursor and notes it for the view,
 * or parks the path in pending_cursor_path. The pending reveal is separate: its selection, cursor
 * and anchor are used up path by path as entries turn up.
 */
#include "fs/tabs/cursor_reveal.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fs/tabs/column_view.h"
#include "fs/tabs/selection.h"

namespace quorin::fs {

namespace {

template <typename EachPath>
void apply_pending(FileTab& tab, EachPath each_path) {
  std::unique_ptr<PendingReveal> pending = std::move(tab.pending_reveal);
  if (!pending) return;
  // Matches are copied out first, so the walk over the tab's entries is finished before the
  // selection, cursor and anchor are written.
  std::vector<std::string> found;
  each_path([&](const std::string& path) {
    const bool wanted = std::find(pending->select.begin(), pending->select.end(), path) != pending->select.end() ||
                        pending->cursor == path || pending->anchor == path;
    if (wanted) found.push_back(path);
  });
  for (std::string& path : found) {
    if (const auto it = std::find(pending->select.begin(), pending->select.end(), path); it != pending->select.end()) {
      pending->select.erase(it);
      tab.selection.insert(path);
    }
    if (pending->cursor == path) {
      pending->cursor.reset();
      // A cursor the tab already has wins, yet the waiting one still counts as served and is
      // dropped.
      if (!tab.cursor) tab.cursor = path;
    }
    if (pending->anchor == path) {
      pending->anchor.reset();
      if (!tab.range_anchor) tab.range_anchor = path;
    }
  }
  if (!pending->select.empty() || pending->cursor || pending->anchor) tab.pending_reveal = std::move(pending);
}

}  // namespace

void set_cursor_to_path(FileTab& tab, std::string_view path) {
  const bool listed = std::any_of(tab.entries.begin(), tab.entries.end(), [&](const DirEntry& e) { return e.path == path; });
  if (!listed) {
    if (tab.loading && parent_folder_of(path) == std::string_view(tab.location)) tab.pending_cursor_path = std::string(path);
    return;
  }
  tab.cursor = std::string(path);
  if (tab.view_mode == ViewMode::Columns) sync_column_stack(tab);
  note_cursor_placed(tab, std::string(path));
}

void apply_pending_reveal_to_all(FileTab& tab) {
  apply_pending(tab, [&](auto visit) {
    for (const DirEntry& entry : tab.entries) visit(entry.path);
  });
}

void reveal_after_listing(FileTab& tab, std::string_view path) {
  if (parent_folder_of(path) != std::string_view(tab.location)) return;
  if (tab.loading) {
    tab.pending_listing_path = std::string(path);
    return;
  }
  // Without a row for the path, the old selection and anchor stay as they are.
  if (!has_row_named(tab, path)) return;
  tab.selection.clear();
  clear_range_anchor(tab);
  set_cursor_to_path(tab, path);
}

}  // namespace quorin::fs
