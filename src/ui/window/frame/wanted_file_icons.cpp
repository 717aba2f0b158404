/*
 * Works out which large file icons the shown tabs still need, without loading them. The view mode
 * of a pane's active tab decides which entries show large and at what pixel size; these become
 * icon keys, then texture keys made from icon and size. Whatever has a size recorded, has failed
 * or is already listed is left out, so the caller gets each outstanding key once.
 */
#include "ui/window/frame/wanted_file_icons.h"

#include <algorithm>
#include <variant>

#include "ui/views/gallery/gallery_icon_px.h"
#include "ui/views/file_view/gallery_position.h"
#include "preview/requests/preview_keys.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/details/row_icons.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/pane_view/visible_item_ranges.h"

namespace quorin::ui {

namespace {

// An entry shown with a large icon, and the size its picture is rendered at.
struct LargeIcon {
  // An index into `tab.entries`, not into `tab.rows`; a row leads to its entry through its own
  // `entry` field.
  std::size_t entry = 0;
  std::uint32_t px = 0;
};

// The entries of a tab's view that show a large icon. Folders only in the
// gallery, which draws them large; elsewhere the panel and grids draw
// folders with their small icon.
std::vector<LargeIcon> large_icon_entries(const Pane& pane, const Tab& tab, const TabPreviewMemory* kept,
                                          const Rect& rect) {
  std::vector<LargeIcon> entries;
  // Takes the half-open range from `first` to `end`, cut to the rows there are: with 10 rows, 8 to
  // 14 gives rows 8 and 9. A row whose entry index is out of range is skipped.
  const auto add_rows = [&](std::size_t first, std::size_t end, std::uint32_t px, bool folders) {
    for (std::size_t row = first; row < std::min(end, tab.rows.size()); ++row) {
      const std::size_t entry = tab.rows[row].entry;
      if (entry >= tab.entries.size() || (!folders && fs::is_real_folder_or_volume(tab.entries[entry]))) continue;
      entries.push_back({entry, px});
    }
  };
  switch (tab.view_mode) {
    case fs::ViewMode::Details:
    case fs::ViewMode::Columns: {
      // These views ask for one icon at most, that of the current item, and only when it is a
      // file.
      const ui::CurrentItem item = ui::current_item(tab, columns_view_shows_preview(tab));
      if (item.kind == ui::CurrentItem::Kind::File && item.entry < tab.entries.size() &&
          !fs::is_real_folder_or_volume(tab.entries[item.entry])) {
        entries.push_back({item.entry, kFileIconPx});
      }
      break;
    }
    case fs::ViewMode::Icons:
      // Icon level 0 asks for nothing, and neither does a tab with no remembered range of visible
      // icons.
      if (tab.icon_level >= 1 && kept != nullptr && kept->icon_range) {
        add_rows(kept->icon_range->first, kept->icon_range->second, kFileIconPx, false);
      }
      break;
    case fs::ViewMode::Gallery: {
      // Leaving here also keeps `rows.size() - 1` below from wrapping around to a huge index.
      if (tab.rows.empty()) break;
      const std::size_t current = ui::gallery_row(tab);
      // The clamp serves only this lookup of the folder flag, which affects the icon sizes;
      // `add_rows` does its own range check.
      const std::size_t entry = tab.rows[std::min(current, tab.rows.size() - 1)].entry;
      const bool folder = entry < tab.entries.size() && tab.entries[entry].is_folder;
      const GalleryIconPx px = gallery_icon_px(pane, rect.width, rect.height, folder);
      add_rows(current, current + 1, px.stage, true);
      const VisibleItems items =
          visible_item_ranges(tab, rect.width, rect.height, 0.0F, pane_header_metrics(pane.tab_strip_height));
      // The strip may include the current row again. If both sizes are equal, the duplicate check
      // in `wanted_file_icons` drops the second one; if they differ, both are wanted.
      if (const auto* strip = std::get_if<ui::SplitRange>(&items)) add_rows(strip->start, strip->end, px.strip, true);
      break;
    }
  }
  return entries;
}

}  // namespace

std::vector<WantedFileIcon> wanted_file_icons(const UiState& ui, const PreviewFrameMemory& memory,
                                              const PaneLayout& layout) {
  std::vector<WantedFileIcon> wanted;
  for (const PaneRect& r : layout.rects) {
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    const Tab& tab = active_tab(*pane);
    if (tab.preview) continue;
    const std::vector<LargeIcon> large = large_icon_entries(*pane, tab, tab_memory(memory, tab), r.rect);
    std::vector<std::size_t> entries;
    for (const LargeIcon& l : large) entries.push_back(l.entry);
    const std::vector<fs::IconKey> keys = entry_icon_keys(tab, entries);
    // Keys are matched to `large` by position, so neither list may be reordered or filtered on its
    // own; the loop ends with the shorter one.
    for (std::size_t i = 0; i < keys.size() && i < large.size(); ++i) {
      const std::uint64_t key = preview::icon_texture_key(keys[i], large[i].px);
      // Failed keys are skipped as well, or an icon that cannot be rendered would be asked for
      // again on each call.
      if (ui.preview.image_sizes.contains(key) || ui.preview.image_failed.contains(key)) continue;
      // Entries that share an icon and a size lead to one request.
      if (std::ranges::any_of(wanted, [&](const WantedFileIcon& w) { return w.key == key; })) continue;
      wanted.push_back({keys[i], key, large[i].px});
    }
  }
  return wanted;
}

}  // namespace quorin::ui
