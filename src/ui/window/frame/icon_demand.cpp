/*
 * Works out which icon pictures a frame needs and at what size to raster them. The keys are
 * gathered in one list, with a set beside it that drops repeats without disturbing the order. Each
 * pane adds only the entries its active tab's view mode places in the visible area, so the demand
 * follows scrolling and not the size of the folder.
 */
#include "ui/window/frame/icon_demand.h"

#include <algorithm>
#include <span>
#include <cmath>
#include <unordered_set>
#include <variant>
#include <vector>

#include "ui/overlays/menus/context_menu_scroll.h"
#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/list_layout.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/details/row_icons.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/pane_view/visible_item_ranges.h"

namespace quorin::ui {

// Rounding is done on a quarter of the size: scale 1.3 gives 5.2, rounded to 5, and so 20. Scale
// 0.5 is held at 16 and scale 5 at 64. `isnormal` turns away zero, infinity and NaN before the
// conversion to an integer.
std::uint32_t icon_raster_size(float ui_scale) {
  const float r = std::round(ui_scale * 16.0F * 0.25F);
  if (!std::isnormal(r) || r <= 0.0F) return 16;
  return static_cast<std::uint32_t>(4.0F * std::clamp(r, 4.0F, 16.0F));
}

std::vector<gpu::IconPictureKey> needed_icon_keys(const UiState& ui, const PaneLayout& layout) {
  std::vector<gpu::IconPictureKey> keys{gpu::IconPictureKey::of(fs::IconKey::folder())};
  std::unordered_set<gpu::IconPictureKey, gpu::IconPictureKeyHash> seen(keys.begin(), keys.end());
  const auto add = [&](const std::vector<fs::IconKey>& wanted) {
    for (const fs::IconKey& key : wanted) {
      const auto picture = gpu::IconPictureKey::of(key);
      // Repeats are judged by the picture key, after the conversion from the icon key.
      if (seen.insert(picture).second) keys.push_back(picture);
    }
  };
  // The icons of the open menu's rows and of every submenu, opened or not
  // (programs of the Open With lists), so they are ready when a submenu
  // first shows.
  if (ui.context_menu.open) add(menu_icon_keys(ui.context_menu));
  for (const PaneRect& r : layout.rects) {
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    const Tab& tab = active_tab(*pane);
    if (tab.view_mode == fs::ViewMode::Columns) {
      const VisibleItems items =
          visible_item_ranges(tab, r.rect.width, r.rect.height, 0.0F, pane_header_metrics(pane->tab_strip_height));
      // Columns name their items by entry index instead of one row range, so they skip the shared
      // path below.
      if (const auto* entries = std::get_if<std::vector<std::size_t>>(&items)) {
        add(entry_icon_keys(tab, *entries));
      }
      continue;
    }
    // Negative values count as zero, so the range neither starts above the first row nor runs
    // backwards.
    const float scroll = std::max(tab.list_scroll, 0.0F);
    const float height = std::max(r.rect.height, 0.0F);
    ui::RowRange rows;
    if (tab.view_mode == fs::ViewMode::Icons) {
      rows = ui::grid_layout(tab, r.rect.width).grid_visible_range(scroll, scroll + height);
    } else if (tab.view_mode == fs::ViewMode::Gallery) {
      // The strip's thumbnails around the current item, the stage's among them.
      const auto shown = std::get<ui::SplitRange>(visible_item_ranges(tab, r.rect.width, height, 0.0F, pane_header_metrics(pane->tab_strip_height)));
      rows = ui::RowRange{shown.start, shown.end};
    } else {
      rows = ui::list_layout(tab).visible_rows(scroll, height);
    }
    add(row_icon_keys(tab, rows.start, rows.end));
  }
  return keys;
}

}  // namespace quorin::ui
