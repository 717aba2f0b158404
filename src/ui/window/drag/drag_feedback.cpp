/*
 * Paints the marks of a drag in progress into a draw list, reading the drag's state from UiState
 * without changing it. draw_drag_feedback picks one painter by the active capture, or by a dragged
 * sidebar or foreign tab when no started capture matches, then adds the window frame and the menu
 * column highlight. The tab and file painters work out the target anew from the pointer and the
 * pane layout on every call. Pane rectangles are in window pixels, while the geometry inside a
 * view is relative to its pane, so the pane's origin is added before drawing.
 */
#include "ui/window/drag/drag_feedback.h"

#include <algorithm>
#include <string>

#include "gpu/shapes.h"
#include "ui/chrome/window_panes/pane_area_hit.h"
#include "ui/chrome/quickbar/quick_bar_dropdown_drop.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/kit/paint/rect_fill.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/drag/column_drag_feedback.h"
#include "ui/window/drag/column_view_rect.h"
#include "ui/window/drag/drag_count_badge.h"
#include "ui/window/drag/drop_marks_paint.h"
#include "ui/window/drag/file_drop_marks.h"
#include "ui/window/drag/preview_drop_zone.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/window/drag/tab_drag_feedback.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/drag/tab_drop.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

// The panes tile the content rectangle.
Rect content_of(const PaneLayout& layout) {
  // With no panes there is no first rectangle to start the bounds from, so a default Rect is
  // returned.
  if (layout.rects.empty()) return {};
  float left = layout.rects[0].rect.x, top = layout.rects[0].rect.y;
  // Right and bottom start at the first pane's near corner; the loop visits that pane too and
  // pushes them out. Panes at x 200 with width 300 and at x 500 with width 400 give left 200,
  // right 900 and so a width of 700.
  float right = left, bottom = top;
  for (const PaneRect& r : layout.rects) {
    left = std::min(left, r.rect.x);
    top = std::min(top, r.rect.y);
    right = std::max(right, r.rect.x + r.rect.width);
    bottom = std::max(bottom, r.rect.y + r.rect.height);
  }
  return Rect{left, top, right - left, bottom - top};
}

// A sidebar panel tab dragged over the panes: where its section would open
// (the strip band, the split zone or the whole pane, the divider) and its
// title at the pointer.
void draw_panel_tab_target(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout,
                           std::uint32_t window_width, std::uint32_t window_height, const store::ThemePalette& p,
                           std::uint16_t pixel_size, float x, float y) {
  const PaneArea area{content_of(layout), window_width, window_height};
  const TabDropTarget target = tab_drop_target(ui, area, x, y);
  const Pane* pane = find_pane_cached(ui, target.pane_id);
  const PaneRect* at = pane_rect_in(layout, target.pane_id);
  // The strip's height comes from the pane and its place from the layout, so both lookups must
  // succeed. When one fails, the target goes to draw_tab_drop_zone like the other kinds.
  if (target.kind == TabDropTarget::Kind::Strip && pane != nullptr && at != nullptr) {
    // Over a tab strip the section joins that strip's tabs: the strip
    // lights up.
    draw_drop_zone(list, Rect{at->rect.x, at->rect.y, at->rect.width, pane->tab_strip_height}, p);
  } else {
    draw_tab_drop_zone(list, ui, layout, area, target, x, y, p);
  }
  // The label and its layout are dereferenced without a test here. Both branches of
  // draw_drag_feedback that call this function check them first, and a new caller has to do the
  // same.
  draw_drag_label_box(list, *ui.drag_label->layout, x, y, p, pixel_size);
}

// One of the window's tabs is dragged where letting it go takes it out of
// the window: an accent frame round the window says so.
void draw_drag_out_hint(gpu::DrawList& list, std::uint32_t window_width, std::uint32_t window_height,
                        const store::ThemePalette& p) {
  constexpr float kFrame = 3.0F;
  const auto w = static_cast<float>(window_width);
  const auto h = static_cast<float>(window_height);
  const gpu::Color colour = p[PaletteRole::accent];
  fill_rect(list, colour, Rect{0.0F, 0.0F, w, kFrame}, 0.0F);
  fill_rect(list, colour, Rect{0.0F, h - kFrame, w, kFrame}, 0.0F);
  // The side bars run the full height, so they overlap the top and bottom bars in 3 by 3 px
  // corners.
  fill_rect(list, colour, Rect{0.0F, 0.0F, kFrame, h}, 0.0F);
  fill_rect(list, colour, Rect{w - kFrame, 0.0F, kFrame, h}, 0.0F);
}

// The press point is kept relative to the pane while the pointer is in window pixels, so the
// pane's origin is taken off the pointer before the two are compared. Nothing is drawn when the
// band's pane is not in the layout.
void draw_band(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const capture::RubberBand& band,
               const store::ThemePalette& p) {
  const PaneRect* at = pane_rect_in(layout, band.pane_id);
  if (at == nullptr) return;
  const Rect& r = at->rect;
  const auto clamp_x = [&](float v) { return std::clamp(v, 0.0F, r.width); };
  const auto clamp_y = [&](float v) { return std::clamp(v, 0.0F, r.height); };
  // Ordering the two ends first lets the band be pulled in either direction, and clamping
  // afterwards keeps it inside the pane. With a pane at x 200, a press at 50 and the pointer at
  // 180, the pointer is at -20 in the pane; the band runs from 0 to 50 and is drawn from 200 to
  // 250.
  const float x0 = clamp_x(std::min(band.press_x, static_cast<float>(ui.pointer_x) - r.x));
  const float x1 = clamp_x(std::max(band.press_x, static_cast<float>(ui.pointer_x) - r.x));
  const float y0 = clamp_y(std::min(band.press_y, static_cast<float>(ui.pointer_y) - r.y));
  const float y1 = clamp_y(std::max(band.press_y, static_cast<float>(ui.pointer_y) - r.y));
  // A band without width or height is skipped, as after a purely horizontal or vertical move. The
  // negated comparison also skips an edge that is not a number.
  if (!(x1 > x0) || !(y1 > y0)) return;
  const gpu::Color accent = p[PaletteRole::accent];
  // The fill has alpha 0x33 of 0xFF, one fifth, so the items under the band stay visible; the
  // outline uses the accent colour as it is.
  fill_rect(list, accent.with_alpha(0x33), Rect{r.x + x0, r.y + y0, x1 - x0, y1 - y0}, 0);
  gpu::outline_into(accent, list.rects, r.x + x0, r.y + y0, x1 - x0, y1 - y0, 1.0F, 0.0F);
}

// A single file over a preview tab: the zone it would be shown in, with a
// dashed frame and a pill holding the drag's hint ("Release to pin …").
void draw_preview_zone(gpu::DrawList& list, const UiState& ui, const Rect& zone, const store::ThemePalette& p,
                       std::uint16_t pixel_size) {
  fill_rect(list, drop_highlight_colour(p), zone, 0);
  const gpu::Color accent = p[PaletteRole::accent];
  // The frame is inset by 6 px on every side and needs more than one 8 px dash of room both ways,
  // so a zone 20 px wide or high, or smaller, gets the fill without dashes.
  if (zone.width - 12.0F > 8.0F && zone.height - 12.0F > 8.0F) {
    const float left = zone.x + 6, top = zone.y + 6;
    const float right = zone.x + zone.width - 6, bottom = zone.y + zone.height - 6;
    // Dashes are 8 px long and start every 14 px, leaving gaps of 6. The last one is cut at the
    // frame's end: in a frame 100 px wide it starts at 98 and is 2 px long.
    for (float x = left; x < right; x += 14.0F) {
      const float w = std::min(8.0F, right - x);
      fill_rect(list, accent, Rect{x, top, w, 2}, 0);
      fill_rect(list, accent, Rect{x, bottom - 2, w, 2}, 0);
    }
    // The vertical dashes start 8 px down because the first dash of the top edge already marks the
    // left corner.
    for (float y = top + 8; y < bottom; y += 14.0F) {
      const float h = std::min(8.0F, bottom - y);
      fill_rect(list, accent, Rect{left, y, 2, h}, 0);
      fill_rect(list, accent, Rect{right - 2, y, 2, h}, 0);
    }
  }
  // The hint may be absent. The pill is then drawn empty, at most 32 px wide, and the function
  // returns before the text is placed.
  const text::TextLayout* hint = ui.drag_label && ui.drag_label->layout ? ui.drag_label->layout.get() : nullptr;
  const float height = std::clamp(zone.height - 24.0F, 20.0F, 30.0F);
  // The pill is the hint plus 16 px of padding on both sides, capped at the zone's width less 24;
  // the cap itself does not drop below 24. A hint 200 px wide in a zone of 180 wants 232 and gets
  // 156, which leaves 124 for the text, so it is truncated.
  const float width = std::min((hint != nullptr ? text::text_width(*hint) : 0.0F) + 32.0F, std::max(zone.width - 24.0F, 24.0F));
  const float x = zone.x + (zone.width - width) / 2;
  const float centre_y = zone.y + zone.height / 2;
  const Rect pill{x, centre_y - height / 2, width, height};
  fill_rect(list, p[PaletteRole::bg_float], pill, height / 2);
  gpu::outline_into(p[PaletteRole::border], list.rects, pill.x, pill.y, pill.width, pill.height, 1.0F, height / 2);
  if (hint == nullptr) return;
  const gpu::Color colour = p.is_light ? p[PaletteRole::text] : gpu::Color{0xFFFFFFFFu};
  const float room = std::max(width - 32.0F, 0.0F);
  // A hint narrower than the room is centred in it. A wider one would give a negative offset, so
  // the maximum keeps its start at the left padding.
  const float text_x = x + 16 + std::max((room - text::text_width(*hint)) / 2, 0.0F);
  draw_text_truncated(list, *hint, ui.shared_labels.ellipsis, colour, pixel_size, text_x, room, centre_y + 5);
}

// Where a dragged file would be tagged or pinned outside the panes: a Tags
// or Bookmarks row, the Bookmarks tab, or a quick-bar folder item or bar.
std::optional<Rect> mark_rect(const UiState& ui, std::uint32_t window_width, std::uint32_t window_height) {
  const auto w = static_cast<float>(window_width);
  // A sidebar mark wins over the quick bar, whose layout is then not worked out at all.
  if (auto r = sidebar_drop_mark_rect(ui, w, static_cast<float>(window_height))) return r;
  const PinDropMark& bar = ui.pointer.companions.quick_bar_pin_drop;
  // Kind 2 means no mark on the bar, and it returns before the final line, which marks the whole
  // bar for whatever is left.
  if (bar.kind == 2) return std::nullopt;
  const QuickBarLayout layout = window_quick_bar_layout(ui, w);
  if (bar.kind == 1) {
    // The index is compared with the items' cell, not with their position in the layout's list.
    // When no item has that cell, the whole bar is marked instead.
    const auto item = std::ranges::find(layout.items, bar.index, &QuickBarItemRect::cell);
    if (item != layout.items.end()) return item->rect;
  }
  return layout.bar;
}

// The places are tried in a fixed order: the open drop-down, the sidebar or quick-bar mark, the
// preview zone, then the panes. The first hit draws its mark and returns, so one drag does not
// light up two places. The badge can turn red only in the last step, since the earlier ones have
// found a place by then.
void draw_file_target(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const capture::FileDrag& drag,
                      std::uint32_t window_width, std::uint32_t window_height, const store::ThemePalette& p,
                      std::uint16_t pixel_size) {
  const std::vector<std::string>& paths = ui.pointer.companions.dragged_paths;
  const PaneArea area{content_of(layout), window_width, window_height};
  // Over the open drop-down of a quick-bar folder the files go to its
  // entry (or its folder), not to the pane under the list.
  const auto width = static_cast<float>(window_width);
  if (const auto into_list =
          quick_bar_dropdown_drop_at(ui.quick_bar, window_quick_bar_layout(ui, width), width,
                                     static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y))) {
    draw_drop_zone(list, into_list->mark, p);
    draw_drag_count_badge(list, ui, p, pixel_size, false);
    return;
  }
  if (const std::optional<Rect> mark = mark_rect(ui, window_width, window_height)) {
    draw_drop_zone(list, *mark, p);
    draw_drag_count_badge(list, ui, p, pixel_size, false);
    return;
  }
  // The preview test reads the first path, so it must not run on an empty list.
  if (!paths.empty()) {
    if (const auto zone = preview_drop_zone(ui, true, paths.size(), paths.front(), area.content)) {
      draw_preview_zone(list, ui, zone->first, p, pixel_size);
      draw_drag_count_badge(list, ui, p, pixel_size, false);
      return;
    }
  }
  const DragSource source = PaneTabSource{
      .pane_id = drag.pane_id, .tab_index = drag.tab_index, .column_index = drag.column, .column = drag.source == 1};
  const DropTargetResult target = drop_target_at(ui, source, paths, area, static_cast<float>(ui.pointer_x),
                                                 static_cast<float>(ui.pointer_y));
  // A target without a visible rectangle, such as a row scrolled out of view, draws no zone but
  // still counts as a target, so the badge does not turn red.
  if (target) {
    if (const std::optional<Rect> r = drop_target_rect(ui, layout, *target)) draw_drop_zone(list, *r, p);
  }
  draw_drag_count_badge(list, ui, p, pixel_size, !target);
}

// A gallery strip item: a square of the thumbnail size on its centre.
std::optional<Rect> gallery_item_rect(const Pane& pane, const Rect& r, std::size_t item) {
  const Tab& tab = active_tab(pane);
  const GalleryPaneArea at = gallery_pane_area(pane, r.width, r.height);
  const StripFrame frame = strip_frame_of(tab, at.area, at.bottom);
  const Rect strip = gallery_split_with(frame.placement, frame.area, frame.bottom, frame.top_offset, frame.thumb,
                                        frame.font_size)
                         .strip;
  const bool vertical = strip_is_vertical(frame.placement.side);
  const float thumb = strip_cell(strip, vertical, frame.font_size).thumb;
  const StripPoint c = strip_item_center(strip, vertical, item, tab.gallery_index, frame.font_size);
  // The strip gives the item's centre relative to the pane, so half the thumbnail is taken off and
  // the pane's origin added. A centre at x 300 with a thumbnail of 60 in a pane at x 200 gives a
  // left edge of 470.
  return Rect{r.x + c.x - thumb / 2, r.y + c.y - thumb / 2, thumb, thumb};
}

}  // namespace

std::optional<Rect> drop_target_rect(const UiState& ui, const PaneLayout& layout, const DropTarget& target) {
  const PaneRect* at = pane_rect_in(layout, target.pane_id);
  const Pane* pane = find_pane_cached(ui, target.pane_id);
  // Several cases below read the active tab, so a pane without tabs is turned away here along with
  // one missing from the layout or the state.
  if (at == nullptr || pane == nullptr || pane->tabs.empty()) return std::nullopt;
  const Rect& r = at->rect;
  const PaneHeaderMetrics metrics = pane_header_metrics(pane->tab_strip_height);
  switch (target.place.kind) {
    // The mark covers the strip's full width rather than the one tab, and is at most 22 px high.
    case DropPlaceKind::Tab: return Rect{r.x, r.y, r.width, std::min(22.0F, pane->tab_strip_height)};
    case DropPlaceKind::DetailsRow: {
      const DetailsListGeometry g = details_list_geometry(*pane, r.width, r.height);
      const ui::ListLayout list = details_list_layout(active_tab(*pane));
      // The row's place in the list is shifted by the scroll position and then clipped to the
      // visible list. With the list top at 60, a row at 240, a scroll of 250 and a row height of
      // 24, the row starts at 50; it is shown from 60 to 74, 14 px high.
      const float top = g.list_top + list.row_y(target.place.index) - active_tab(*pane).list_scroll;
      const float clipped_top = std::max(top, g.list_top);
      const float bottom = std::min(top + g.row_height, g.area_height - g.bottom_reserve);
      // A row scrolled wholly above the list or below its visible end has nothing left after
      // clipping, so no mark is given.
      if (!(bottom > clipped_top)) return std::nullopt;
      return Rect{r.x, r.y + clipped_top, r.width, bottom - clipped_top};
    }
    case DropPlaceKind::IconsItem: {
      // The cell, clipped below the header; a sliver is not worth showing.
      const std::optional<Rect> cell = icons_item_rect(*pane, r.width, r.height, target.place.index);
      const float header = pane_header_height(metrics, false);
      if (!cell) return std::nullopt;
      const float top = std::max(cell->y, header);
      const float bottom = cell->y + cell->height;
      if (!(cell->width > 4.0F) || !(bottom > top)) return std::nullopt;
      return Rect{r.x + cell->x, r.y + top, cell->width, bottom - top};
    }
    case DropPlaceKind::GalleryItem: return gallery_item_rect(*pane, r, target.place.index);
    case DropPlaceKind::ColumnsItem: return column_view_rect_in_pane(*pane, r, target.place.column, target.place.index);
    case DropPlaceKind::Column: return column_view_rect_in_pane(*pane, r, target.place.column, std::nullopt);
    // A drop into the pane's own folder leaves the switch and gets the whole view below the
    // header.
    case DropPlaceKind::PaneFolder: break;
  }
  const float header = pane_header_height(metrics, false);
  // A pane shorter than its header would give a negative height, so it is held at zero.
  return Rect{r.x, r.y + header, r.width, std::max(r.height - header, 0.0F)};
}

void draw_drag_feedback(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, std::uint32_t window_width,
                        std::uint32_t window_height,
                        const store::ThemePalette& palette, std::uint16_t pixel_size) {
  // The capture branches test the started flag as well as the type, so a press that has not yet
  // become a drag draws no mark of its own and falls through to the label branches.
  const DragCapture& capture = ui.pointer.capture;
  // Over another window, that window shows where a dragged tab would land;
  // this one keeps only the hint that the tab is leaving it.
  if (const auto* move = std::get_if<capture::TabMove>(&capture); move && move->started) {
    // A started tab move keeps this branch even when it draws nothing, so the label branches
    // further down are not tried for it.
    if (!ui.pointer_over_other_window) {
      draw_tab_drag_feedback(list, ui, layout, PaneArea{content_of(layout), window_width, window_height}, *move,
                             palette, pixel_size);
    }
  } else if (const auto* column = std::get_if<capture::ColumnMove>(&capture); column && column->started) {
    draw_column_drag_feedback(list, ui, layout, *column, palette, pixel_size);
  } else if (const auto* band = std::get_if<capture::RubberBand>(&capture); band && band->started) {
    draw_band(list, ui, layout, *band, palette);
  } else if (const auto* drag = std::get_if<capture::FileDrag>(&capture); drag && drag->started) {
    draw_file_target(list, ui, layout, *drag, window_width, window_height, palette, pixel_size);
  } else if (ui.sidebar->tab_drag && ui.drag_label && ui.drag_label->layout) {
    draw_panel_tab_target(list, ui, layout, window_width, window_height, palette, pixel_size,
                          static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
  } else if (ui.foreign_tab_hover && ui.drag_label && ui.drag_label->layout) {
    // A tab of another window: where it would land, at its label.
    draw_panel_tab_target(list, ui, layout, window_width, window_height, palette, pixel_size, ui.drag_label_x,
                          ui.drag_label_y);
  }
  // This stands outside the chain above, so the frame still appears while a tab move over another
  // window draws no target.
  if (ui.drag_out_hint) draw_drag_out_hint(list, window_width, window_height, palette);
  draw_menu_column_highlight(list, ui, layout, palette);
}

}  // namespace quorin::ui
