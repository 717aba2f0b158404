/*
 * Works out where a tab shows its current item large. A preview tab is decided first, whatever its
 * view mode; other tabs go by the mode to the docked panel, the gallery's stage or the columns
 * view's last column. Each source gives an outer area, which is then inset to the content rect the
 * painter uses. Results are relative to the pane, except for the one function that adds the pane's
 * origin.
 */
#include "ui/views/info_panel/info_panel_rects.h"

#include <algorithm>

#include "fs/locations/location.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/stage_metrics.h"

namespace quorin::ui {

namespace {

bool is_preview_tab(const Tab& tab) { return fs::is_preview_location(tab.location); }

float header_band(const PaneViewGeometry& pane) { return pane_header_height(pane.header, false); }

// A preview tab shows its item over the whole area below the header.
std::optional<Rect> preview_tab_area(const PaneViewGeometry& pane) {
  const float top = header_band(pane);
  const float height = pane.pane.height - top - pane.bottom_band;
  // Written as a negation so that a NaN height is refused along with zero and negative ones.
  if (!(height > 0.0F)) return std::nullopt;
  return Rect{0.0F, top, pane.pane.width, height};
}

std::optional<Rect> columns_area(const Tab& tab, const PaneViewGeometry& pane) {
  return columns_preview_column_rect(tab, pane.pane.width, pane.pane.height, header_band(pane), pane.bottom_band);
}

Rect gallery_stage(const Tab& tab, const PaneViewGeometry& pane) {
  return gallery_split(tab, gallery_area(pane.split), pane.split.list.bottom).image;
}

// An absent panel stays absent; otherwise a rect would be made up for a view that shows none.
std::optional<Rect> content_of(const std::optional<Rect>& panel, const Tab& tab) {
  if (!panel) return std::nullopt;
  return panel_content_rect(*panel, ui::effective_info_strip_height(tab));
}

}  // namespace

Rect panel_content_rect(const Rect& panel, float strip_height) {
  const float inner = std::max(panel.height - 32.0F, 1.0F);
  // With a 100 px strip, a 400 px panel has 368 px inside and leaves 268 for the preview. A 150 px
  // panel has 118 inside; 18 would be left, so the 96 px minimum applies and cuts into the strip's
  // room. A 110 px panel has just 78 inside, and the outer min keeps the preview to that. Width
  // and height never drop below 1 px.
  return Rect{panel.x + 16.0F, panel.y + 16.0F, std::max(panel.width - 32.0F, 1.0F),
              std::min(std::max(inner - strip_height, 96.0F), inner)};
}

std::optional<Rect> docked_info_panel_rect(const Tab& tab, const PanelSplit& split) {
  return content_of(split.panel, tab);
}

std::optional<Rect> columns_preview_column_rect(const Tab& tab, float pane_width, float pane_height,
                                                float header_height, float toolbar_height) {
  const float height = pane_height - header_height - toolbar_height;
  if (!columns_view_shows_preview(tab) || !(height > 0.0F)) return std::nullopt;
  const float width = columns_view_preview_width(tab, pane_width);
  // The column is set against the pane's right edge, so its left edge moves when the preview width
  // changes.
  return Rect{pane_width - width, header_height, width, height};
}

std::optional<Rect> columns_info_panel_rect(const Tab& tab, const PaneViewGeometry& pane) {
  return content_of(columns_area(tab, pane), tab);
}

std::optional<Rect> info_panel_area(const Tab& tab, const PaneViewGeometry& pane) {
  // Has to come before the switch, as a preview tab still carries a view mode that would otherwise
  // pick the area.
  if (is_preview_tab(tab)) return preview_tab_area(pane);
  switch (tab.view_mode) {
    case fs::ViewMode::Details:
    case fs::ViewMode::Icons: return pane.split.panel;
    // The gallery has no panel area of its own; callers that want its stage use
    // info_panel_rect_at.
    case fs::ViewMode::Gallery: return std::nullopt;
    case fs::ViewMode::Columns: return columns_area(tab, pane);
  }
  return std::nullopt;
}

std::optional<Rect> info_panel_rect(const Tab& tab, const PaneViewGeometry& pane) {
  if (is_preview_tab(tab)) return content_of(preview_tab_area(pane), tab);
  switch (tab.view_mode) {
    case fs::ViewMode::Details:
    case fs::ViewMode::Icons: return docked_info_panel_rect(tab, pane.split);
    // The stage's content depends on the interface's line height, not on the info strip as in the
    // other views.
    case fs::ViewMode::Gallery: return stage_content_rect(gallery_stage(tab, pane), ui_line_height());
    case fs::ViewMode::Columns: return columns_info_panel_rect(tab, pane);
  }
  return std::nullopt;
}

std::optional<Rect> info_panel_rect_at(const Tab& tab, const PaneViewGeometry& pane) {
  // Only the gallery differs from info_panel_rect: the stage is returned without its inset, so the
  // pointer also hits the margin around the picture.
  if (!is_preview_tab(tab) && tab.view_mode == fs::ViewMode::Gallery) return gallery_stage(tab, pane);
  return info_panel_rect(tab, pane);
}

std::optional<Rect> info_panel_rect_in_window(const Pane& pane, const PaneLayout& layout) {
  const std::optional<PaneViewGeometry> g = pane_view_geometry(pane, layout);
  if (!g) return std::nullopt;
  std::optional<Rect> panel = info_panel_rect(active_tab(pane), *g);
  if (!panel) return std::nullopt;
  // The rect so far is relative to the pane; adding the origin of the laid-out pane makes it
  // window pixels. Do this once only, as callers get the shifted rect.
  panel->x += g->pane.x;
  panel->y += g->pane.y;
  return panel;
}

}  // namespace quorin::ui
