/*
 * Turns one wheel event into a single scroll by asking possible takers in turn; a helper that
 * returns false leaves the event to the next one. Pointer positions arrive in window coordinates
 * and are made pane-relative for the hit tests here, while the services get the event unchanged,
 * mostly with the pane's rectangle. Offsets for strips, drop-downs, the trail and lists are kept
 * in `Pane` and `Tab`, and their limits are worked out again from the present layout on each
 * event. Previews, columns, gallery and terminal are scrolled through `WheelServices`.
 */
#include "ui/window/input/wheel_scroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fs/tabs/history_popup.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/chrome/window_panes/file_view_geometry.h"
#include "ui/chrome/pane_paint/pane_dropdowns.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/kit/lists/list_steps.h"
#include "ui/views/details/details_view.h"
#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/file_view/tab_strip_metrics.h"

namespace quorin::ui {

namespace {

// Content at most half a pixel too wide counts as fitting, so the strip or trail refuses the wheel
// and the event moves on.
constexpr float kMinOverflow = 0.5F;
constexpr std::size_t kSubfolderRowsShown = 12;

// The pane's tab strip while its tabs overflow it in one scrolled row.
bool tab_strip_wheel(Pane& pane, const PaneLayout& layout, const PaneRect& rect, std::uint32_t window_width,
                     const WheelAt& at) {
  const TabStripInsets insets = pane_strip_insets(layout, rect, window_width);
  const TabStripLayout strip =
      place_tabs(store::tab_width_mode(), true, tab_natural_widths(tab_strip_tabs(pane)), rect.rect.width, insets.left,
                 insets.right);
  // With a width of 800, insets of 70 and 50 and a spacing of 1, the tabs run from 82 to 750, so
  // 668 are visible and a content width of 900 overflows by 232. In a very narrow pane the right
  // edge is held at `start`, which makes the visible part 0 instead of negative.
  const float start = insets.left + 12.0F * store::spacing();
  const float visible = std::max(std::max(rect.rect.width - insets.right, start) - start, 0.0F);
  const float overflow = std::max(strip.content_width - visible, 0.0F);
  if (overflow <= kMinOverflow) return false;
  // The event counts as taken even when the strip is already at its end, so the view below does
  // not start to scroll instead.
  pane.tab_strip_scroll = strip_scroll_after(pane.tab_strip_scroll, overflow, at.dx, at.dy, false);
  return true;
}

// The back/forward drop-down under the pointer moves one row per event.
bool history_dropdown_wheel(Pane& pane, const PaneHeaderMetrics& header, float width, float x, float y,
                            const WheelAt& at) {
  if (!pane.history_open || !pane.header_controls[0] || at.dy == 0.0) return false;
  // The pop-up is built for the hit test too, since its rectangle depends on the visible rows.
  const fs::HistoryPopup popup = fs::build_history_popup(active_tab(pane), pane.history_scroll, store::nav_history_dedup());
  if (!touches_point(history_dropdown_rect(popup.visible, header.tab_strip, pane.header_controls, width), x, y)) {
    return false;
  }
  // Only the sign of dy counts: 3 and 120 both step by -1.
  pane.history_scroll = first_row_after(pane.history_scroll, at.dy > 0.0 ? -1 : 1, popup.total, fs::kHistoryPopupRows);
  return true;
}

// So does a breadcrumb's folder list, twelve rows at a time.
bool subfolder_dropdown_wheel(Pane& pane, const PaneHeaderMetrics& header, float x, float y, const WheelAt& at) {
  if (!pane.subfolder_dropdown || at.dy == 0.0) return false;
  SubfolderDropdown& dropdown = *pane.subfolder_dropdown;
  if (!touches_point(subfolder_dropdown_rect(dropdown, header.tab_strip + header.toolbar_row), x, y)) return false;
  // The step starts from the first row `folder_list_rows` reports, not from the stored one, in
  // case the two differ.
  const std::size_t first = folder_list_rows(dropdown.rows.size(), dropdown.first).first;
  dropdown.first = first_row_after(first, at.dy > 0.0 ? -1 : 1, dropdown.rows.size(), kSubfolderRowsShown);
  return true;
}

// The breadcrumb trail scrolls while its crumbs are wider than the trail.
bool breadcrumb_wheel(Pane& pane, float x, float y, float band_top, double dy) {
  Tab& tab = active_tab(pane);
  const Rect trail = nav_band_layout(band_top, pane.header_controls, pane.width).breadcrumb_list;
  if (!touches_point(trail, x, y)) return false;
  const float overflow = breadcrumb_trail_width(tab) - trail.width;
  if (overflow <= kMinOverflow) return false;
  // Here dy is passed without the negation used for the tab strip and the list, so the same wheel
  // turn changes this offset the opposite way.
  tab.breadcrumb_scroll = scroll_offset_after(tab.breadcrumb_scroll, static_cast<float>(dy), overflow);
  return true;
}

// How far the details or icons list of the tab can scroll.
float list_scroll_limit(const Pane& pane, const Tab& tab, const PaneViewGeometry& g) {
  // The limit is not clamped here: 200 of content in a space of 500 gives -300.
  if (tab.view_mode == fs::ViewMode::Details) {
    return details_list_layout(tab).content_height() - details_rows_height(pane, g.pane.height);
  }
  const ListArea& list = g.split.list;
  // A list 600 high with 80 taken at the top and 20 at the bottom shows 500, so a grid 1200 high
  // can scroll by 700.
  const float visible = std::max(list.height - list.bottom - list.top, 0.0F);
  return ui::grid_layout(tab, list.width).shown_height() - visible;
}

// Open drop-downs are asked before the breadcrumb band and the view, so where they overlap, the
// drop-down gets the wheel.
void file_tab_wheel(UiState& ui, Pane& pane, const PaneArea& area, WheelServices& services, const WheelAt& at) {
  Tab& tab = active_tab(pane);
  const std::optional<PaneViewGeometry> g = pane_view_geometry(pane, layout_panes(ui, area.content));
  if (!g) return;
  const float x = at.x - g->pane.x;
  const float y = at.y - g->pane.y;
  if (history_dropdown_wheel(pane, g->header, g->pane.width, x, y, at) ||
      subfolder_dropdown_wheel(pane, g->header, x, y, at)) {
    return;
  }
  const float band_top = g->header.tab_strip;
  // Over the toolbar row but off the trail, or with crumbs that fit, the event still falls through
  // to the view.
  if (y >= band_top && y <= band_top + g->header.toolbar_row && breadcrumb_wheel(pane, x, y, band_top, at.dy)) return;
  switch (tab.view_mode) {
    case fs::ViewMode::Columns:
      if (const std::optional<Rect> column = info_panel_area(tab, *g); column && touches_point(*column, x, y)) {
        services.preview_wheel(pane.id, g->pane, at);
      } else {
        services.columns_view_wheel(pane.id, g->pane, at);
      }
      return;
    case fs::ViewMode::Gallery: services.gallery_wheel(pane.id, g->pane, at); return;
    case fs::ViewMode::Details:
    case fs::ViewMode::Icons: break;
  }
  if (g->split.panel && touches_point(*g->split.panel, x, y)) {
    services.preview_wheel(pane.id, g->pane, at);
    return;
  }
  // Wheel up has a positive dy and must lower the offset towards 0, hence the negation.
  tab.list_scroll = scroll_offset_after(tab.list_scroll, static_cast<float>(-at.dy), list_scroll_limit(pane, tab, *g));
}

}  // namespace

float strip_scroll_after(float scroll, float overflow, double dx, double dy, bool vertical_on_tie) {
  // The flag matters only for equal sizes: dx 10 and dy 10 give a delta of -10 with it and 10
  // without.
  const bool vertical = vertical_on_tie ? std::abs(dy) >= std::abs(dx) : std::abs(dy) > std::abs(dx);
  const double delta = vertical ? -dy : dx;
  return scroll_offset_after(scroll, static_cast<float>(delta), overflow);
}

std::int32_t terminal_wheel_lines(double dy, float row_height) {
  // A row height below 1 counts as 1, which also rules out a division by zero. At 18 per row, 27
  // is 1.5 rows and rounds to 2, while 8 rounds to 0.
  const double lines = dy / std::max(1.0, static_cast<double>(row_height));
  // NaN would pass through the clamp, and casting it to an integer is undefined.
  if (std::isnan(lines)) return 0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::clamp(std::round(lines), kMin, kMax));
}

void wheel_scroll(UiState& ui, const PaneArea& area, WheelServices& services, const WheelAt& at) {
  if (capture_active(ui.pointer.capture)) return;
  if (services.sidebar_wheel(at)) return;
  const PaneLayout layout = layout_panes(ui, area.content);
  const std::optional<PaneRect> rect = pane_at(layout, at.x, at.y);
  if (!rect) return;
  Pane* pane = find_pane_cached(ui, rect->pane_id);
  // `active_tab` is used from here on, so a pane without tabs has to leave first.
  if (pane == nullptr || pane->tabs.empty()) return;
  const float y = at.y - rect->rect.y;
  if (y >= 0.0F && y <= pane->tab_strip_height && store::tab_overflow() &&
      tab_strip_wheel(*pane, layout, *rect, area.window_width, at)) {
    return;
  }
  const Tab& tab = active_tab(*pane);
  if (tab.terminal) {
    // The routing hands over pixels; the view moves by text rows, so one
    // wheel notch (three rows' worth of pixels) moves it three lines.
    const std::int32_t lines = terminal_wheel_lines(at.dy, text_line_height());
    // A delta that rounds to no line is still consumed.
    if (lines != 0) services.scroll_terminal_view(pane->id, lines);
    return;
  }
  if (tab.preview) {
    services.preview_wheel(pane->id, rect->rect, at);
    return;
  }
  file_tab_wheel(ui, *pane, area, services, at);
}

}  // namespace quorin::ui
