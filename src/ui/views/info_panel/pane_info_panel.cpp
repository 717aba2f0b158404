/*
 * Places, fills and paints the info panel of a pane's active tab. The pane is first measured as if
 * it stood at the origin, and the resulting area is then moved into the window. Which item to show
 * is settled apart from the place, from the tab and the item a preview tab follows. Painting joins
 * the two, and stops before it reads the active tab when there is no rectangle, which also covers
 * a pane without tabs.
 */
#include "ui/views/info_panel/pane_info_panel.h"

#include <variant>

#include "text/shape_text.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/preview/preview_frame_memory.h"

namespace quorin::ui {

std::optional<Rect> pane_info_panel_rect(const Pane& pane, const Rect& pane_rect,
                                         const PaneHeaderMetrics& header_metrics) {
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  // The same band goes into the geometry and into the split, so both reserve equal room at the
  // bottom of the pane.
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  const PaneViewGeometry g{.pane = Rect{0.0F, 0.0F, pane_rect.width, pane_rect.height},
                           .header = header_metrics,
                           .bottom_band = band,
                           .split = split_preview_panel(tab, header_metrics, pane_rect.width, pane_rect.height, band)};
  const std::optional<Rect> area = info_panel_area(tab, g);
  if (!area) return std::nullopt;
  // The area is relative to the pane: with the pane at x = 300 and the area at x = 500, the panel
  // starts at x = 800 in the window.
  return Rect{pane_rect.x + area->x, pane_rect.y + area->y, area->width, area->height};
}

std::optional<InfoPanelItem> pane_info_item(const Tab& tab, const std::optional<std::string>& preview_item) {
  // A preview tab shows just the item handed in. Without one it shows nothing and does not fall
  // back to its own current entry.
  if (tab.preview) {
    if (!preview_item) return std::nullopt;
    return InfoPanelItem{.path = *preview_item, .key_path = *preview_item};
  }
  const std::optional<std::size_t> entry =
      tab.view_mode == fs::ViewMode::Columns ? preview_column_entry(tab) : current_entry_index(tab);
  if (!entry) return std::nullopt;
  return info_item_of_entry(tab, *entry);
}

void draw_pane_info_panel(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                          const Rect& pane_rect, const PaneHeaderMetrics& header_metrics) {
  const std::optional<Rect> panel = pane_info_panel_rect(pane, pane_rect, header_metrics);
  if (!panel) return;
  const Tab& tab = active_tab(pane);
  const TabPreviewMemory* kept = facts.preview_memory != nullptr ? tab_memory(*facts.preview_memory, tab) : nullptr;
  std::optional<std::uint8_t> held_scrollbar;
  // The capture belongs to the whole window, so the pane id is compared: a bar held in another
  // pane leaves held_scrollbar empty here.
  if (const auto* held = std::get_if<capture::TextScrollbar>(&facts.capture); held && held->pane_id == pane.id) {
    held_scrollbar = held->axis;
  }
  const InfoPanelWindow window{.labels = facts.labels,
                               .icons = facts.icons,
                               .lookup = facts.previews,
                               .kept = kept,
                               .font_size = text::ui_font_size(),
                               .pointer_x = facts.pointer_x,
                               .pointer_y = facts.pointer_y,
                               .folder_images = facts.folder_images,
                               .sheet_bar = facts.sheet_bar,
                               .find = facts.find_bar,
                               .held_scrollbar = held_scrollbar};
  // The last argument is false for a preview tab even when its view_mode is Columns.
  draw_info_panel(layers, layer, tab, pane_info_item(tab, facts.preview_item), window, *panel,
                  tab.view_mode == fs::ViewMode::Columns && !tab.preview);
}

}  // namespace quorin::ui
