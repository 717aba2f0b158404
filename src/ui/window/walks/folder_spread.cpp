/*
 * Finds the first pane whose current item is a folder with enough known pictures to peek at.
 * peeked_entry turns one tab's hover and view mode into an entry index and a peek target, and
 * first_peek_folder then checks that entry against the window's folder_images. Nothing is scanned
 * here, so a folder missing from that map gives no result, even with a minimum of 0.
 */
#include "ui/window/walks/folder_spread.h"

#include "fs/listing/dir_entry.h"
#include "fs/tabs/selection.h"
#include "ui/views/file_view/folder_peek.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

namespace {

// The entry a tab peeks at, with its peek target.
struct PeekedEntry {
  std::size_t entry = 0;
  std::uint64_t target = 0;
};

std::optional<PeekedEntry> peeked_entry(const Tab& tab, bool lists) {
  if (!tab.hovered_row) return std::nullopt;
  if (tab.view_mode == fs::ViewMode::Icons || tab.view_mode == fs::ViewMode::Gallery) {
    if (*tab.hovered_row >= tab.rows.size()) return std::nullopt;
    return PeekedEntry{.entry = tab.rows[*tab.hovered_row].entry, .target = *tab.hovered_row};
  }
  // Here the hover only has to exist: the entry comes from the cursor, not from the row under the
  // pointer.
  if (lists && tab.view_mode == fs::ViewMode::Details && side_details_shown(tab)) {
    if (const auto index = fs::focus_name_index(tab)) return PeekedEntry{.entry = *index, .target = kInfoPanelPeek};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PeekFolder> first_peek_folder(const UiState& ui, std::size_t minimum, bool lists) {
  std::optional<PeekFolder> found;
  walk_panes(ui.pane_root, [&](const Pane& pane) {
    // The callback has no way to end the walk, so panes after the first match return at once.
    if (found || pane.tabs.empty()) return;
    const Tab& tab = active_tab(pane);
    const std::optional<PeekedEntry> peeked = peeked_entry(tab, lists);
    if (!peeked || peeked->entry >= tab.entries.size()) return;
    const fs::DirEntry& entry = tab.entries[peeked->entry];
    if (!entry.is_folder || !fs::is_real_folder_entry(entry)) return;
    const auto images = ui.folder_images.find(entry.path);
    if (images == ui.folder_images.end() || images->second.size() < minimum) return;
    // The tab pointer borrows from the pane tree and holds only while that tab stays in place.
    found = PeekFolder{.pane_id = pane.id, .tab = &tab, .target = peeked->target, .count = images->second.size()};
  });
  return found;
}

}  // namespace quorin::ui
