/*
 * Draws what a drag in progress shows over the panes, by appending shapes to the draw list.
 * `draw_drag_feedback` picks one picture from the pointer's capture: the split zone for a moved
 * tab, the rubber band, the target of dragged files, or the target of a sidebar panel tab. For
 * files the places are tried in a fixed order, and the first match decides both mark and badge.
 * Geometry is worked out relative to a pane and shifted by the pane's corner at the end, while the
 * pointer comes in window coordinates.
 */
#include "ui/drag/drag_feedback.h"

#include <algorithm>
#include <string>

#include "gpu/shapes.h"
#include "fs/tabs/column_view.h"
#include "ui/columns/columns_view_geometry.h"
#include "ui/columns/columns_view_press.h"
#include "ui/details/details_list_geometry.h"
#include "ui/gallery/gallery_pane_area.h"
#include "ui/gallery/gallery_split.h"
#include "ui/gallery/gallery_strip.h"
#include "ui/icons/icons_hit.h"
#include "ui/panes/preview_panel_split.h"
#include "ui/drag/file_drop_marks.h"
#include "ui/drag/preview_drop_zone.h"
#include "ui/input/tab_drop.h"
#include "ui/sidebar/sidebar.h"
#include "ui/quickbar/quick_bar_dropdown_drop.h"
#include "ui/quickbar/quick_bar_item_drag.h"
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

// The pointer leads into `layout.rects`, so it holds just as long as that layout does; an unknown
// id gives null.
const PaneRect* pane_rect_in(const PaneLayout& layout, std::uint32_t pane_id) {
  const auto found = std::ranges::find(layout.rects, pane_id, &PaneRect::pane_id);
  return found == layout.rects.end() ? nullptr : &*found;
}

// Left and top edges count as inside, right and bottom edges do not, so a point on the border
// between two panes belongs to one of them. With panes from 0 to 400 and 400 to 800, x = 400 falls
// in the second.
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
  // The far edges start at the first pane's corner and the loop, which visits that pane too,
  // pushes them out. Panes 400 wide at x = 200 and x = 600 give 200 to 1000, so a width of 800.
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
  // The strip is left out for the pane the tab came from. Over the strip of another pane the zone
  // still shows, and so it does over the source pane's own body.
  if (under->pane_id == move.pane_id && into >= 0.0F && into <= pane->tab_strip_height) return;
  fill(list, drop_highlight(p), split_drop_zone(*under, x, y).highlight, 6);
}

// A sidebar panel tab dragged over the panes: where its section would open
// (the strip band, the split zone or the whole pane, the divider) and its
// title beside the pointer.
void draw_panel_tab_target(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout,
                           std::uint32_t window_width, std::uint32_t window_height, const store::ThemePalette& p,
                           std::uint16_t pixel_size) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const PaneArea area{content_of(layout), window_width, window_height};
  const TabDropTarget target = tab_drop_target(ui, area, x, y);
  using K = TabDropTarget::Kind;
  // A `Chain` target is marked by its divider rectangle and needs no pane, so it is handled before
  // the pane lookup.
  if (target.kind == K::Chain) {
    fill(list, p[PaletteEntry::accent].with_alpha(0xa0), target.divider.rect, 2);
  } else if (const PaneRect* at = pane_rect_in(layout, target.pane_id); at != nullptr && target.kind != K::None) {
    const Pane* pane = find_pane_cached(ui, target.pane_id);
    // If the pane of a strip target can't be found, its strip height is unknown and the choice
    // below falls through to the split zone, or to the whole pane when the pointer is not over it.
    const bool in_strip = target.kind == K::Strip && pane != nullptr;
    const Rect zone = in_strip ? Rect{at->rect.x, at->rect.y, at->rect.width, pane->tab_strip_height}
                      : pane_under(layout, x, y) == at ? split_drop_zone(*at, x, y).highlight
                                                       : at->rect;
    fill(list, drop_highlight(p), zone, 6);
  }
  // Both pointers are followed without a test here; `draw_drag_feedback` has checked the label and
  // its layout before calling.
  const text::TextLayout& title = *ui.drag_label->layout;
  // The 16 stands for 8 pixels of padding on each side, matching the text's offset and room below.
  // In a window 800 wide, a pill 100 wide with the pointer at x = 790 lands at 696, 4 pixels short
  // of the edge.
  const float width = text::text_width(title) + 16.0F;
  // Beside the pointer, kept inside the window near its right and bottom
  // edges.
  const Rect pill{std::max(std::min(x + 12.0F, static_cast<float>(window_width) - width - 4.0F), 0.0F),
                  std::max(std::min(y + 12.0F, static_cast<float>(window_height) - 26.0F), 0.0F), width, 22.0F};
  // The border is a filled rectangle one pixel larger all round, so it has to be added before the
  // pill that covers its middle.
  fill(list, p[PaletteEntry::border], Rect{pill.x - 1, pill.y - 1, pill.width + 2, pill.height + 2}, 7);
  fill(list, p[PaletteEntry::bg_float], pill, 6);
  draw_text_truncated(list, title, ui.shared_labels.ellipsis, p[PaletteEntry::text], pixel_size, pill.x + 8,
                      width - 16.0F, pill.y + 15.5F);
}

void draw_band(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const capture::RubberBand& band,
               const store::ThemePalette& p) {
  const PaneRect* at = pane_rect_in(layout, band.pane_id);
  if (at == nullptr) return;
  const Rect& r = at->rect;
  // Both corners are held inside the pane. The pointer may have left it, and auto-scrolling can
  // carry `press_y` above or below it.
  const auto clamp_x = [&](float v) { return std::clamp(v, 0.0F, r.width); };
  const auto clamp_y = [&](float v) { return std::clamp(v, 0.0F, r.height); };
  // The press point is pane-local and the pointer is not, hence the subtraction. With the pane at
  // x = 100, a press at 50 and the pointer at 180, the band runs from 50 to 80 and is drawn at
  // 150, 30 wide.
  const float x0 = clamp_x(std::min(band.press_x, static_cast<float>(ui.pointer_x) - r.x));
  const float x1 = clamp_x(std::max(band.press_x, static_cast<float>(ui.pointer_x) - r.x));
  const float y0 = clamp_y(std::min(band.press_y, static_cast<float>(ui.pointer_y) - r.y));
  const float y1 = clamp_y(std::max(band.press_y, static_cast<float>(ui.pointer_y) - r.y));
  // Nothing is drawn while the band has no width or no height, as in a purely sideways drag or
  // when both ends are clamped to the same edge.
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
  // The minimum of 22 keeps a narrow number from shrinking the badge: digits 5 pixels wide would
  // ask for 21 and get 22, and digits 30 wide get 46. The digits are centred in the result below.
  const float width = std::max(digit_string_width(digits, labels.digits, labels.slash) + 16.0F, 22.0F);
  const float x = static_cast<float>(ui.pointer_x) + 12.0F;
  const float y = static_cast<float>(ui.pointer_y) + 12.0F;
  const gpu::Color box = no_target ? kNoTargetRed : p[PaletteEntry::bg_float].with_alpha(0xe6);
  // Digits are opaque white on the red box, slightly see-through white in a dark theme and the
  // theme's text colour in a light one.
  const gpu::Color digit_colour = no_target || !p.is_light ? gpu::Color{0xFFFFFFFFu}.with_alpha(no_target ? 0xff : 0xd9)
                                                   : p[PaletteEntry::text].with_alpha(0xd9);
  fill(list, box, Rect{x, y, width, 20.0F}, 10);
  const float digits_width = digit_string_width(digits, labels.digits, labels.slash);
  paint_digit_string(list, digits, labels.digits, labels.slash, digit_colour, pixel_size, x + (width - digits_width) / 2,
                     y + 14.0F);
}

// A single file over a preview tab: the zone it would be shown in, with a
// dashed frame and a pill holding the drag's hint ("Release to pin …").
void draw_preview_zone(gpu::DrawList& list, const UiState& ui, const Rect& zone, const store::ThemePalette& p,
                       std::uint16_t pixel_size) {
  fill(list, drop_highlight(p), zone, 0);
  const gpu::Color accent = p[PaletteEntry::accent];
  // The frame is inset 6 pixels on each side and is skipped unless more than one dash length of 8
  // remains both ways.
  if (zone.width - 12.0F > 8.0F && zone.height - 12.0F > 8.0F) {
    const float left = zone.x + 6, top = zone.y + 6;
    const float right = zone.x + zone.width - 6, bottom = zone.y + zone.height - 6;
    // Dashes of 8 pixels with gaps of 6 make the step of 14. The last one is cut at the right
    // edge: over 100 pixels it starts at 98 and is 2 wide.
    for (float x = left; x < right; x += 14.0F) {
      const float w = std::min(8.0F, right - x);
      fill(list, accent, Rect{x, top, w, 2}, 0);
      fill(list, accent, Rect{x, bottom - 2, w, 2}, 0);
    }
    // The side dashes begin 8 pixels down, a dash length below the corner where the top row
    // starts.
    for (float y = top + 8; y < bottom; y += 14.0F) {
      const float h = std::min(8.0F, bottom - y);
      fill(list, accent, Rect{left, y, 2, h}, 0);
      fill(list, accent, Rect{right - 2, y, 2, h}, 0);
    }
  }
  // Without a shaped label the zone and an empty pill are still drawn, and just the text is left
  // out.
  const text::TextLayout* hint = ui.drag_label && ui.drag_label->layout ? ui.drag_label->layout.get() : nullptr;
  const float height = std::clamp(zone.height - 24.0F, 20.0F, 30.0F);
  // The pill fits the hint plus 16 pixels on each side, but is capped at 24 less than the zone's
  // width. A hint of 200 in a zone of 180 gets a pill of 156, which leaves 124 for the text.
  const float width = std::min((hint != nullptr ? text::text_width(*hint) : 0.0F) + 32.0F, std::max(zone.width - 24.0F, 24.0F));
  const float x = zone.x + (zone.width - width) / 2;
  const float centre_y = zone.y + zone.height / 2;
  const Rect pill{x, centre_y - height / 2, width, height};
  fill(list, p[PaletteEntry::bg_float], pill, height / 2);
  gpu::outline_into(p[PaletteEntry::border], list.rects, pill.x, pill.y, pill.width, pill.height, 1.0F, height / 2);
  if (hint == nullptr) return;
  const gpu::Color colour = p.is_light ? p[PaletteEntry::text] : gpu::Color{0xFFFFFFFFu};
  const float room = std::max(width - 32.0F, 0.0F);
  const float text_x = x + 16 + std::max((room - text::text_width(*hint)) / 2, 0.0F);
  draw_text_truncated(list, *hint, ui.shared_labels.ellipsis, colour, pixel_size, text_x, room, centre_y + 5);
}

// Where a dragged file would be tagged or pinned outside the panes: a Tags
// or Bookmarks row, the Bookmarks tab, or a quick-bar folder item or bar.
std::optional<Rect> mark_rect(const UiState& ui, std::uint32_t window_width, std::uint32_t window_height) {
  const auto w = static_cast<float>(window_width);
  // A sidebar mark wins over the quick bar, whose drop state is not looked at when there is one.
  if (auto r = sidebar_drop_mark_rect(ui, w, static_cast<float>(window_height))) return r;
  const PinDropMark& bar = ui.pointer.companions.quick_bar_pin_drop;
  // Kind 2 yields no mark and kind 1 marks the item whose `cell` equals `index`. Other kinds mark
  // the whole bar, as does kind 1 when that item is not in the layout.
  if (bar.kind == 2) return std::nullopt;
  const QuickBarLayout layout = window_quick_bar_layout(ui, w);
  if (bar.kind == 1) {
    const auto item = std::ranges::find(layout.items, bar.index, &QuickBarItemRect::cell);
    if (item != layout.items.end()) return item->rect;
  }
  return layout.bar;
}

void draw_file_target(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const capture::FileDrag& drag,
                      std::uint32_t window_width, std::uint32_t window_height, const store::ThemePalette& p,
                      std::uint16_t pixel_size) {
  const std::vector<std::string>& paths = ui.pointer.companions.dragged_paths;
  const PaneArea area{content_of(layout), window_width, window_height};
  // Over the open drop-down of a quick-bar folder the files go to its
  // entry (or its folder), not to the pane under the list.
  if (const auto into_list = quick_bar_dropdown_drop_at(ui, static_cast<float>(window_width),
                                                        static_cast<float>(ui.pointer_x),
                                                        static_cast<float>(ui.pointer_y))) {
    fill(list, drop_highlight(p), into_list->mark, 4);
    draw_count_badge(list, ui, paths.size(), false, p, pixel_size);
    return;
  }
  // A place found here counts as a valid target, so the badge is not red and the panes are not
  // asked.
  if (const std::optional<Rect> mark = mark_rect(ui, window_width, window_height)) {
    fill(list, drop_highlight(p), *mark, 6);
    draw_count_badge(list, ui, paths.size(), false, p, pixel_size);
    return;
  }
  // `paths.front()` below needs at least one path. With none, the code goes on to the pane target,
  // and the badge draws nothing for a count of 0.
  if (!paths.empty()) {
    if (const auto zone = preview_drop_zone(ui, true, paths.size(), paths.front(), area.content)) {
      draw_preview_zone(list, ui, zone->first, p, pixel_size);
      draw_count_badge(list, ui, paths.size(), false, p, pixel_size);
      return;
    }
  }
  const DragSource source = PaneTabSource{
      .pane_id = drag.pane_id, .tab_index = drag.tab_index, .column_index = drag.column, .column = drag.source == 1};
  const DropTargetResult target = drop_target_at(ui, source, paths, area, static_cast<float>(ui.pointer_x),
                                                 static_cast<float>(ui.pointer_y));
  // Whether the badge turns red depends on the target, not on its rectangle. A target whose row is
  // scrolled out of view has no highlight but still gets the normal badge.
  if (target) {
    if (const std::optional<Rect> r = drop_target_rect(ui, layout, *target)) fill(list, drop_highlight(p), *r, 6);
  }
  draw_count_badge(list, ui, paths.size(), !target, p, pixel_size);
}

// A gallery strip item: a square of the thumbnail size on its centre.
std::optional<Rect> gallery_item_rect(const Pane& pane, const Rect& r, std::size_t item) {
  const fs::FileTab& tab = active_tab(pane);
  const GalleryPaneArea at = gallery_pane_area(pane, r.width, r.height);
  const StripFrame frame = strip_frame_of(tab, at.area, at.bottom);
  const Rect strip = gallery_split_with(frame.placement, frame.area, frame.bottom, frame.top_offset, frame.thumb,
                                        frame.font_size)
                         .strip;
  // The side the strip sits on decides its direction, and the thumbnail size and the item's centre
  // must both be worked out with the same one.
  const bool vertical = strip_is_vertical(frame.placement.side);
  const float thumb = strip_cell(strip, vertical, frame.font_size).thumb;
  const StripPoint c = strip_item_center(strip, vertical, item, tab.gallery_index, frame.font_size);
  // Turns the centre into a corner: a centre 100 from the pane's left with a thumbnail of 64
  // starts at 68.
  return Rect{r.x + c.x - thumb / 2, r.y + c.y - thumb / 2, thumb, thumb};
}

// A row of a column (its extent in the column, clipped to the lists), or a
// whole column inset from its edges.
std::optional<Rect> column_place_rect(const Pane& pane, const Rect& r, const DropPlace& place) {
  const fs::FileTab& tab = active_tab(pane);
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  const ListArea list =
      split_preview_panel(tab, pane_header_metrics(pane.tab_strip_height), r.width, r.height, footer.band).list;
  const ColumnsBand band = columns_band(pane, list);
  const std::size_t c = place.column;
  // Gives up when the tab has no such column, or when the preview takes the whole list width and
  // leaves no room for columns.
  if (c >= tab.column_rows.size() || list.width - columns_view_preview_width(tab, list.width) <= 0.0F) {
    return std::nullopt;
  }
  const float x = list.left + columns_view_column_left(tab, c) - columns_view_hscroll(tab, band.width);
  const float width = columns_view_column_width(tab, c);
  // A column wholly left or right of the lists is dropped. One that is partly visible keeps its
  // full width, as there is no sideways clipping here.
  if (x + width < list.left || x > list.left + list.width) return std::nullopt;
  const float lists_bottom = band.height - band.bottom;
  if (place.kind == DropPlaceKind::Column) {
    // Inset 2 pixels on the left and, through the 5 taken off the width, 3 on the right; the
    // maximum keeps a very narrow column from getting a negative width.
    return Rect{r.x + x + 2, r.y + band.top, std::max(width - 5, 0.0F), std::max(lists_bottom - band.top, 0.0F)};
  }
  const fs::ListLayout layout = fs::column_list_layout(tab, c);
  const float scroll = columns_view_column_scroll(tab, c, band.visible_height());
  const float top = band.top + layout.row_y(place.index) - scroll;
  // A row half scrolled under the top edge shows its visible part. With the band's top at 60, a
  // row 28 high at 50 is marked from 60 to 78. The test below drops a row with nothing left to
  // show.
  const float clipped = std::max(top, band.top);
  const float bottom = std::min(top + layout.row_height, lists_bottom);
  if (!(bottom > clipped)) return std::nullopt;
  return Rect{r.x + x, r.y + clipped, width, bottom - clipped};
}

}  // namespace

// Returns the target's highlight in window coordinates, or none when its pane is gone, has no tabs
// or shows nothing of the item. An item's own rectangle is pane-local, so each case adds the
// pane's corner.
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
      // `row_y` counts from the top of the list's content, so the scroll is taken off to get the
      // place on screen.
      const float top = g.list_top + list.row_y(target.place.index) - active_tab(*pane).list_scroll;
      const float clipped_top = std::max(top, g.list_top);
      // The bottom is held above the reserved strip at the pane's foot, so the mark of the last
      // visible row does not run into it.
      const float bottom = std::min(top + g.row_height, g.area_height - g.bottom_reserve);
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
    // Both kinds go to the same helper, which reads the kind again to tell a single row from a
    // whole column.
    case DropPlaceKind::ColumnsItem:
    case DropPlaceKind::Column: return column_place_rect(*pane, r, target.place);
    case DropPlaceKind::PaneFolder: break;
  }
  // Reached for a drop into the pane's own folder: the highlight covers everything below the
  // header, with a height of 0 if the header is taller than the pane.
  const float header = pane_header_height(metrics, false);
  return Rect{r.x, r.y + header, r.width, std::max(r.height - header, 0.0F)};
}

// The capture holds one kind at a time, so at most one of the first three branches applies. A
// capture that has not started falls through to the panel tab test, which reads `ui.sidebar`
// directly and so needs it set.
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
  } else if (ui.sidebar->tab_drag && ui.drag_label && ui.drag_label->layout) {
    draw_panel_tab_target(list, ui, layout, window_width, window_height, palette, pixel_size);
  }
}

}  // namespace quorin::ui
