/*
 * Scrolls a view by one frame's worth while a started rubber band or file drag presses near an
 * edge. step_drag_auto_scroll finds the pane concerned, makes the pointer pane-local and hands
 * over to the scroller for the tab's view mode. The scrollers share axis_scroll, which turns the
 * pointer's place in a band into a factor and then into pixels. They report whether an edge was
 * held and how far the content really moved; the first drives the hold time, the second the rubber
 * band's anchor. The caller keeps hold_seconds between frames and passes it back in.
 */
#include "ui/window/drag/drag_auto_scroll.h"

#include <algorithm>
#include <optional>

#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/file_view/tab.h"
#include "store/settings/look_settings.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/details/details_view.h"
#include "ui/views/pane_view/pane_view_scrollbars.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

constexpr float kFullSpeedAfter = 1.2F;  // seconds

// The list band of a pane (pane-local top and bottom) and the list's
// whole content height; none for views that do not scroll this way.
struct ListBand {
  float top = 0;
  float bottom = 0;
  float content = 0;
};
std::optional<ListBand> list_band(const Pane& pane, const Rect& at) {
  const Tab& tab = active_tab(pane);
  if (tab.terminal) return std::nullopt;
  const DetailsListGeometry g = details_list_geometry(pane, at.width, at.height);
  switch (tab.view_mode) {
    case fs::ViewMode::Details:
      return ListBand{g.list_top, g.area_height - g.bottom_reserve, details_list_layout(tab).content_height()};
    case fs::ViewMode::Icons: {
      const float top = pane_header_height(pane_header_metrics(pane.tab_strip_height), false) + 4.0F * store::spacing();
      return ListBand{top, g.area_height - g.bottom_reserve, ui::grid_layout(tab, at.width).total_height()};
    }
    // These two have their own scrollers below, so they have no single band here.
    case fs::ViewMode::Gallery:
    case fs::ViewMode::Columns: break;
  }
  return std::nullopt;
}

struct Scrolling {
  std::uint32_t pane_id = 0;
  bool band = false;
};
// A rubber band stays tied to the pane it began in, even when the pointer has left it, while a
// file drag takes whichever pane is under the pointer now. A press that has not yet started a drag
// scrolls nothing.
std::optional<Scrolling> what_scrolls(const UiState& ui, const Rect& content) {
  if (const auto* band = std::get_if<capture::RubberBand>(&ui.pointer.capture); band && band->started) {
    return Scrolling{band->pane_id, true};
  }
  if (const auto* drag = std::get_if<capture::FileDrag>(&ui.pointer.capture); drag && drag->started) {
    const std::optional<PaneRect> under =
        pane_at(layout_panes(ui, content), static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
    if (under) return Scrolling{under->pane_id, false};
  }
  return std::nullopt;
}

}  // namespace

// For a band from 100 to 400 with a zone of 30, a pointer at 115 gives -0.5, one at 385 gives 0.5,
// and one at 450 is capped at 1. The negated comparisons also turn NaN lengths away.
float auto_scroll_edge_factor(float start, float end, float pointer, float zone) {
  if (!(end > start) || !(zone > 0.0F)) return 0.0F;
  if (pointer < start + zone) return -std::min((start + zone - pointer) / zone, 1.0F);
  if (pointer > end - zone) return std::min((pointer - (end - zone)) / zone, 1.0F);
  return 0.0F;
}

// The cap keeps a still middle in short bands: with a 24 px line the zone is 36, but a 60 px band
// gets 20 at each end.
float auto_scroll_zone(float band_length, float line) { return std::min(1.5F * line, band_length / 3.0F); }

// With a 20 px line, a 600 px band and factor 1, the speed starts at 160 px per second, reaches
// 360 after 0.6 s and settles at 720 from 1.2 s on. There the band term wins over the 480 of the
// line term. Multiplying by dt keeps the speed independent of the frame rate.
float auto_scroll_amount(float factor, float dt, float hold_seconds, float band_length, float line) {
  const float f = std::min(hold_seconds / kFullSpeedAfter, 1.0F);
  return factor * dt * std::max((1.0F + 2.0F * f) * 8.0F * line, 1.2F * f * band_length);
}

namespace {

// One axis of one frame: the factor of the pointer in [start, end] and the
// pixels it scrolls, with the hold time the caller advances.
struct AxisScroll {
  float factor = 0;
  float amount = 0;
};
AxisScroll axis_scroll(float start, float end, float pointer, float dt, float hold_seconds) {
  const float line = store::font_size() + 8.0F * store::spacing();
  const float length = end - start;
  const float factor = auto_scroll_edge_factor(start, end, pointer, auto_scroll_zone(length, line));
  return {factor, factor == 0.0F ? 0.0F : auto_scroll_amount(factor, dt, hold_seconds, length, line)};
}

// How far one frame moved the content, per axis, and whether any edge was held.
struct Scrolled {
  bool held = false;
  float dx = 0;
  float dy = 0;
};

// A pointer on the list's scrollbar aims at the bar, not at the rows.
Scrolled scroll_list(Pane& pane, const Rect& at, float x, float y, float dt, float hold_seconds) {
  const std::optional<ListBand> band = list_band(pane, at);
  if (!band || point_in_scrollbar(list_view_scrollbar(pane, at.width, at.height), x, y)) return {};
  const AxisScroll s = axis_scroll(band->top, band->bottom, y, dt, hold_seconds);
  // Leaving held false here makes the caller reset the hold time, so the next approach to an edge
  // starts slowly again.
  if (s.factor == 0.0F) return {};
  Tab& tab = active_tab(pane);
  // Content shorter than its band gives a limit of 0, which also keeps the clamp's bounds in
  // order.
  const float limit = std::max(band->content - (band->bottom - band->top), 0.0F);
  const float before = tab.list_scroll;
  tab.list_scroll = std::clamp(before + s.amount, 0.0F, limit);
  // The distance is measured after clamping, so at the list's end it is 0 while the edge still
  // counts as held.
  return {true, 0, tab.list_scroll - before};
}

// The columns scroll sideways near the area's left and right ends, and the
// column under the pointer scrolls its list near its top and bottom.
Scrolled scroll_columns(Pane& pane, const Rect& at, float x, float y, float dt, float hold_seconds) {
  Tab& tab = active_tab(pane);
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  const ListArea list =
      split_preview_panel(tab, pane_header_metrics(pane.tab_strip_height), at.width, at.height, footer.band).list;
  const ColumnsBand lists = columns_band(pane, list);
  Scrolled out;
  const AxisScroll across = axis_scroll(list.left, list.left + list.width, x, dt, hold_seconds);
  // The column is looked up before the sideways scroll below is applied, so the vertical scroll
  // goes to the one that was under the pointer when the frame began. Near a corner both axes can
  // move in one frame.
  const std::optional<std::size_t> column = columns_view_column_at(tab, x - list.left, lists.width);
  if (across.factor != 0.0F) {
    out.held = true;
    const float before = columns_view_hscroll(tab, lists.width);
    tab.columns_scroll_x = std::clamp(before + across.amount, 0.0F, columns_view_hscroll_limit(tab, lists.width));
    out.dx = tab.columns_scroll_x - before;
  }
  if (column) {
    const AxisScroll down = axis_scroll(lists.top, lists.height - lists.bottom, y, dt, hold_seconds);
    if (down.factor != 0.0F) {
      out.held = true;
      // column_scrolls may be shorter than the column's index; the missing entries are added as 0
      // so that the write below stays in range.
      if (tab.column_scrolls.size() <= *column) tab.column_scrolls.resize(*column + 1, 0.0F);
      const float before = columns_view_column_scroll(tab, *column, lists.visible_height());
      const float limit = columns_view_column_scroll_limit(tab, *column, lists);
      tab.column_scrolls[*column] = std::clamp(before + down.amount, 0.0F, limit);
      out.dy = tab.column_scrolls[*column] - before;
    }
  }
  return out;
}

// A dragged file near an end of the gallery's strip runs the strip on,
// freely placed so the frame does not pull it back to a whole item.
Scrolled scroll_gallery_strip(Pane& pane, const Rect& at, float x, float y, float dt, float hold_seconds) {
  Tab& tab = active_tab(pane);
  // Without this, the unsigned size minus one used for the last index would wrap.
  if (tab.rows.empty()) return {};
  const GalleryPaneArea area = gallery_pane_area(pane, at.width, at.height);
  const StripFrame frame = strip_frame_of(tab, area.area, area.bottom);
  const Rect strip = gallery_split_with(frame.placement, frame.area, frame.bottom, frame.top_offset, frame.thumb,
                                        frame.font_size)
                         .strip;
  const bool vertical = strip_is_vertical(frame.placement.side);
  const bool inside = x >= strip.x && x <= strip.x + strip.width && y >= strip.y && y <= strip.y + strip.height;
  if (!inside) return {};
  const AxisScroll s = vertical ? axis_scroll(strip.y, strip.y + strip.height, y, dt, hold_seconds)
                                : axis_scroll(strip.x, strip.x + strip.width, x, dt, hold_seconds);
  const float pitch = strip_cell(strip, vertical, frame.font_size).pitch;
  // The pitch must be positive because the scroll amount is divided by it.
  if (s.factor == 0.0F || !(pitch > 0.0F)) return {};
  const float last = static_cast<float>(tab.rows.size() - 1);
  // The gallery's position counts items, not pixels: 30 px at a pitch of 60 moves it by half an
  // item.
  tab.gallery_index = std::clamp(tab.gallery_index + s.amount / pitch, 0.0F, last);
  tab.gallery_target = tab.gallery_index;
  tab.gallery_target_pinned = true;
  return {true, 0, 0};
}

}  // namespace

bool step_drag_auto_scroll(UiState& ui, const Rect& content, float dt, float& hold_seconds) {
  const std::optional<Scrolling> s = what_scrolls(ui, content);
  // Each lookup depends on the one before: without a scrolling drag there is no pane, and without
  // a pane no rectangle. The test below then covers all three cases at once.
  Pane* pane = s ? find_pane_cached(ui, s->pane_id) : nullptr;
  const std::optional<Rect> at = pane ? pane_rect_of(layout_panes(ui, content), s->pane_id) : std::nullopt;
  const float x = at ? static_cast<float>(ui.pointer_x) - at->x : 0.0F;
  const float y = at ? static_cast<float>(ui.pointer_y) - at->y : 0.0F;
  // A dragged file over the tab strip aims at a tab, not at the list.
  if (pane == nullptr || pane->tabs.empty() || !at || active_tab(*pane).terminal ||
      (!s->band && y >= 0 && y <= pane->tab_strip_height)) {
    hold_seconds = 0;
    return false;
  }
  Scrolled scrolled;
  switch (active_tab(*pane).view_mode) {
    case fs::ViewMode::Details:
    case fs::ViewMode::Icons: scrolled = scroll_list(*pane, *at, x, y, dt, hold_seconds); break;
    case fs::ViewMode::Columns: scrolled = scroll_columns(*pane, *at, x, y, dt, hold_seconds); break;
    case fs::ViewMode::Gallery:
      // A rubber band in a gallery scrolls nothing, so held stays false and the hold time is
      // reset.
      if (!s->band) scrolled = scroll_gallery_strip(*pane, *at, x, y, dt, hold_seconds);
      break;
  }
  if (!scrolled.held) {
    hold_seconds = 0;
    return false;
  }
  // The time is added after the scroll, so the first frame at an edge runs with a hold of 0, the
  // slowest speed.
  hold_seconds += dt;
  if (auto* rubber = std::get_if<capture::RubberBand>(&ui.pointer.capture); rubber && s->band) {
    // The anchor is stored as a position on screen, so it must move against the scroll: a list
    // scrolled down by 12 px carries its rows up by 12, and press_y drops by 12 with them. Using
    // the clamped distance leaves the anchor still once the content has reached its limit.
    rubber->press_x -= scrolled.dx;
    rubber->press_y -= scrolled.dy;
  }
  return true;
}

}  // namespace quorin::ui
