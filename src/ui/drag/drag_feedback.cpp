#include "ui/drag/drag_feedback.h"

#include <algorithm>
#include <string>

#include "gpu/shapes.h"
#include "ui/details/details_list_geometry.h"
#include "ui/details/details_view.h"
#include "ui/frame/text_painting.h"
#include "ui/labels/digit_string.h"
#include "ui/nav/pane_header_metrics.h"
#include "ui/panes/pane_area_hit.h"
#include "ui/panes/pane_press.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

using store::PaletteEntry;

constexpr gpu::Color kNoTargetRed = gpu::Color::from_bytes(0xc0, 0x3a, 0x3a, 0xd0);

gpu::Color drop_highlight(const store::ThemePalette& p) { return p[PaletteEntry::accent].with_alpha(0x40); }

const PaneRect* pane_rect_in(const PaneLayout& layout, std::uint32_t pane_id) {
  const auto found = std::ranges::find(layout.rects, pane_id, &PaneRect::pane_id);
  return found == layout.rects.end() ? nullptr : &*found;
}

const PaneRect* pane_under(const PaneLayout& layout, float x, float y) {
  const auto found = std::ranges::find_if(layout.rects, [&](const PaneRect& r) {
    return x >= r.rect.x && x < r.rect.x + r.rect.width && y >= r.rect.y && y < r.rect.y + r.rect.height;
  });
  return found == layout.rects.end() ? nullptr : &*found;
}

// The panes tile the content rectangle.
Rect content_of(const PaneLayout& layout) {
  if (layout.rects.empty()) return {};
  float left = layout.rects[0].rect.x, top = layout.rects[0].rect.y;
  float right = left, bottom = top;
  for (const PaneRect& r : layout.rects) {
    left = std::min(left, r.rect.x);
    top = std::min(top, r.rect.y);
    right = std::max(right, r.rect.x + r.rect.width);
    bottom = std::max(bottom, r.rect.y + r.rect.height);
  }
  return Rect{left, top, right - left, bottom - top};
}

void fill(gpu::DrawList& list, gpu::Color colour, const Rect& r, float radius) {
  list.rects.push_back(gpu::rect_instance(colour, r.x, r.y, r.width, r.height, radius));
}

// Over another pane than its own strip, a dragged tab shows the zone of
// the pane it would split off (or the whole pane in the middle).
void draw_tab_zone(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const capture::TabMove& move,
                   const store::ThemePalette& p) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const PaneRect* under = pane_under(layout, x, y);
  if (under == nullptr) return;
  const Pane* pane = find_pane_cached(ui, under->pane_id);
  if (pane == nullptr) return;
  const float into = y - under->rect.y;
  if (under->pane_id == move.pane_id && into >= 0.0F && into <= pane->tab_strip_height) return;
  fill(list, drop_highlight(p), split_drop_zone(*under, x, y).highlight, 6);
}

void draw_band(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const capture::RubberBand& band,
               const store::ThemePalette& p) {
  const PaneRect* at = pane_rect_in(layout, band.pane_id);
  if (at == nullptr) return;
  const Rect& r = at->rect;
  const auto clamp_x = [&](float v) { return std::clamp(v, 0.0F, r.width); };
  const auto clamp_y = [&](float v) { return std::clamp(v, 0.0F, r.height); };
  const float x0 = clamp_x(std::min(band.press_x, static_cast<float>(ui.pointer_x) - r.x));
  const float x1 = clamp_x(std::max(band.press_x, static_cast<float>(ui.pointer_x) - r.x));
  const float y0 = clamp_y(std::min(band.press_y, static_cast<float>(ui.pointer_y) - r.y));
  const float y1 = clamp_y(std::max(band.press_y, static_cast<float>(ui.pointer_y) - r.y));
  if (!(x1 > x0) || !(y1 > y0)) return;
  const gpu::Color accent = p[PaletteEntry::accent];
  fill(list, accent.with_alpha(0x33), Rect{r.x + x0, r.y + y0, x1 - x0, y1 - y0}, 0);
  gpu::outline_into(accent, list.rects, r.x + x0, r.y + y0, x1 - x0, y1 - y0, 1.0F, 0.0F);
}

void draw_count_badge(gpu::DrawList& list, const UiState& ui, std::size_t count, bool no_target,
                      const store::ThemePalette& p, std::uint16_t pixel_size) {
  if (count == 0) return;
  const std::string digits = std::to_string(count);
  const SharedLabels& labels = ui.shared_labels;
  const float width = std::max(digit_string_width(digits, labels.digits, labels.slash) + 16.0F, 22.0F);
  const float x = static_cast<float>(ui.pointer_x) + 12.0F;
  const float y = static_cast<float>(ui.pointer_y) + 12.0F;
  const gpu::Color box = no_target ? kNoTargetRed : p[PaletteEntry::bg_float].with_alpha(0xe6);
  const gpu::Color digit_colour = no_target || !p.is_light ? gpu::Color{0xFFFFFFFFu}.with_alpha(no_target ? 0xff : 0xd9)
                                                   : p[PaletteEntry::text].with_alpha(0xd9);
  fill(list, box, Rect{x, y, width, 20.0F}, 10);
  const float digits_width = digit_string_width(digits, labels.digits, labels.slash);
  paint_digit_string(list, digits, labels.digits, labels.slash, digit_colour, pixel_size, x + (width - digits_width) / 2,
                     y + 14.0F);
}

void draw_file_target(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const capture::FileDrag& drag,
                      std::uint32_t window_width, std::uint32_t window_height, const store::ThemePalette& p,
                      std::uint16_t pixel_size) {
  const std::vector<std::string>& paths = ui.pointer.companions.dragged_paths;
  const PaneArea area{content_of(layout), window_width, window_height};
  const DragSource source = PaneTabSource{
      .pane_id = drag.pane_id, .tab_index = drag.tab_index, .column_index = drag.column, .column = drag.source == 1};
  const DropTargetResult target = drop_target_at(ui, source, paths, area, static_cast<float>(ui.pointer_x),
                                                 static_cast<float>(ui.pointer_y));
  if (target) {
    if (const std::optional<Rect> r = drop_target_rect(ui, layout, *target)) fill(list, drop_highlight(p), *r, 6);
  }
  draw_count_badge(list, ui, paths.size(), !target, p, pixel_size);
}

}  // namespace

std::optional<Rect> drop_target_rect(const UiState& ui, const PaneLayout& layout, const DropTarget& target) {
  const PaneRect* at = pane_rect_in(layout, target.pane_id);
  const Pane* pane = find_pane_cached(ui, target.pane_id);
  if (at == nullptr || pane == nullptr || pane->tabs.empty()) return std::nullopt;
  const Rect& r = at->rect;
  const PaneHeaderMetrics metrics = pane_header_metrics(pane->tab_strip_height);
  switch (target.place.kind) {
    case DropPlaceKind::Tab: return Rect{r.x, r.y, r.width, std::min(22.0F, pane->tab_strip_height)};
    case DropPlaceKind::DetailsRow: {
      const DetailsListGeometry g = details_list_geometry(*pane, r.width, r.height);
      const fs::ListLayout list = details_list_layout(active_tab(*pane));
      const float top = g.list_top + list.row_y(target.place.index) - active_tab(*pane).list_scroll;
      const float clipped_top = std::max(top, g.list_top);
      const float bottom = std::min(top + g.row_height, g.area_height - g.bottom_reserve);
      if (!(bottom > clipped_top)) return std::nullopt;
      return Rect{r.x, r.y + clipped_top, r.width, bottom - clipped_top};
    }
    case DropPlaceKind::ColumnsItem:
    case DropPlaceKind::Column:
    case DropPlaceKind::IconsItem:
    case DropPlaceKind::GalleryItem:
    case DropPlaceKind::PaneFolder: break;
  }
  const float header = pane_header_height(metrics, false);
  return Rect{r.x, r.y + header, r.width, std::max(r.height - header, 0.0F)};
}

void draw_drag_feedback(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, std::uint32_t window_width,
                        std::uint32_t window_height,
                        const store::ThemePalette& palette, std::uint16_t pixel_size) {
  const DragCapture& capture = ui.pointer.capture;
  // Over another window, that window shows where a dragged tab would land.
  if (const auto* move = std::get_if<capture::TabMove>(&capture); move && move->started) {
    if (ui.pointer_over_other_window) return;
    draw_tab_zone(list, ui, layout, *move, palette);
  } else if (const auto* band = std::get_if<capture::RubberBand>(&capture); band && band->started) {
    draw_band(list, ui, layout, *band, palette);
  } else if (const auto* drag = std::get_if<capture::FileDrag>(&capture); drag && drag->started) {
    draw_file_target(list, ui, layout, *drag, window_width, window_height, palette, pixel_size);
  }
}

}  // namespace quorin::ui
