#include "ui/window/frame/wanted_file_icons.h"

#include <algorithm>
#include <variant>

#include "ui/views/gallery/gallery_position.h"
#include "preview/preview_keys.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/details/row_icons.h"
#include "ui/views/panes/pane_header_metrics.h"
#include "ui/views/panes/pane.h"
#include "ui/views/panes/visible_item_ranges.h"

namespace quorin::ui {

namespace {

// The entries of a tab's view that show a large icon.
std::vector<std::size_t> large_icon_entries(const Pane& pane, const Tab& tab, const TabPreviewMemory* kept,
                                            const Rect& rect) {
  std::vector<std::size_t> entries;
  const auto add_rows = [&](std::size_t first, std::size_t end) {
    for (std::size_t row = first; row < std::min(end, tab.rows.size()); ++row) entries.push_back(tab.rows[row].entry);
  };
  switch (tab.view_mode) {
    case fs::ViewMode::Details:
    case fs::ViewMode::Columns: {
      const ui::CurrentItem item = ui::current_item(tab, columns_view_shows_preview(tab));
      if (item.kind == ui::CurrentItem::Kind::File) entries.push_back(item.entry);
      break;
    }
    case fs::ViewMode::Icons:
      if (tab.icon_level >= 1 && kept != nullptr && kept->icon_range) add_rows(kept->icon_range->first, kept->icon_range->second);
      break;
    case fs::ViewMode::Gallery: {
      if (tab.rows.empty()) break;
      const std::size_t current = ui::gallery_row(tab);
      add_rows(current, current + 1);
      const VisibleItems items =
          visible_item_ranges(tab, rect.width, rect.height, 0.0F, pane_header_metrics(pane.tab_strip_height));
      if (const auto* strip = std::get_if<ui::SplitRange>(&items)) add_rows(strip->start, strip->end);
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
    std::vector<std::size_t> entries = large_icon_entries(*pane, tab, tab_memory(memory, tab), r.rect);
    std::erase_if(entries, [&](std::size_t e) { return e >= tab.entries.size() || fs::is_real_folder_entry(tab.entries[e]); });
    const std::vector<fs::IconKey> keys = entry_icon_keys(tab, entries);
    for (const fs::IconKey& icon : keys) {
      const std::uint64_t key = preview::icon_texture_key(icon);
      if (ui.preview.image_sizes.contains(key) || ui.preview.image_failed.contains(key)) continue;
      if (std::ranges::any_of(wanted, [&](const WantedFileIcon& w) { return w.key == key; })) continue;
      wanted.push_back({icon, key});
    }
  }
  return wanted;
}

}  // namespace quorin::ui
