/*
 * Selects the items under a rectangle dragged across a pane. drag_rubber_band builds the rectangle
 * from the press point and the current pointer, asks band_rows which rows of the active tab it
 * touches, and replaces the tab's selection with their paths. Each call works the selection out
 * anew, so items the band no longer covers drop out again.
 */
#include "ui/drag/rubber_band.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "fs/tabs/file_tab.h"
#include "ui/details/details_list_geometry.h"
#include "ui/details/details_view.h"
#include "ui/icons/icons_hit.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

// NaN compares unequal to everything and would spoil the min and abs in band_rect, so it is
// swapped for a usable number.
float or_other(float v, float other) { return std::isnan(v) ? other : v; }

std::vector<std::size_t> details_band_rows(const Pane& pane, float pane_width, float pane_height, const Rect& band) {
  const fs::FileTab& tab = active_tab(pane);
  const DetailsListGeometry g = details_list_geometry(pane, pane_width, pane_height);
  // Only the rows area counts: below the column header, above the bottom band.
  const float top = std::max(band.y, g.list_top);
  const float bottom = std::min(band.y + band.height, g.area_height - g.bottom_reserve);
  // Written as a negation so that a NaN edge also ends here, as does a band wholly above or below
  // the rows.
  if (!(bottom > top)) return {};
  const fs::ListLayout layout = details_list_layout(tab);
  // Turns a pane-local y into a position in the scrolled list. With the list starting at 60 and
  // scrolled by 100 the shift is 40, so a band edge at 80 lies at 120 in the list.
  const float shift = tab.list_scroll - g.list_top;
  const fs::RowRange range = layout.rows_between(top + shift, bottom + shift);
  std::vector<std::size_t> rows;
  const std::size_t end = std::min(range.end, tab.rows.size());
  for (std::size_t row = range.start; row < end; ++row) rows.push_back(row);
  return rows;
}

}  // namespace

// The corners may come in any order: (10, 50) and (30, 20) give x 10, y 20, width 20, height 30. A
// NaN coordinate takes the other corner's value, which makes that side zero long, or 0 when both
// are NaN.
Rect band_rect(float x0, float y0, float x1, float y1) {
  const float ax = or_other(x0, or_other(x1, 0.0F));
  const float ay = or_other(y0, or_other(y1, 0.0F));
  const float bx = or_other(x1, ax);
  const float by = or_other(y1, ay);
  return Rect{std::min(ax, bx), std::min(ay, by), std::abs(bx - ax), std::abs(by - ay)};
}

// Gallery and column views have no band selection and give no rows.
std::vector<std::size_t> band_rows(const Pane& pane, float pane_width, float pane_height, const Rect& band) {
  if (pane.tabs.empty()) return {};
  switch (active_tab(pane).view_mode) {
    case fs::ViewMode::Details: return details_band_rows(pane, pane_width, pane_height, band);
    case fs::ViewMode::Icons: return icons_items_in(pane, pane_width, pane_height, band);
    case fs::ViewMode::Gallery:
    case fs::ViewMode::Columns: break;
  }
  return {};
}

bool drag_rubber_band(UiState& ui, const capture::RubberBand& band, const Rect& pane_rect) {
  Pane* pane = find_pane_cached(ui, band.pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  // The press point is already pane-local while the pointer is not, so only the pointer has the
  // pane's origin taken off.
  const Rect r = band_rect(band.press_x, band.press_y, static_cast<float>(ui.pointer_x) - pane_rect.x,
                           static_cast<float>(ui.pointer_y) - pane_rect.y);
  fs::FileTab& tab = active_tab(*pane);
  std::set<std::string, std::less<>> selection;
  // An additive band starts from the selection saved for this drag, not from the tab's current
  // one, which already holds rows from earlier moves.
  if (band.additive) selection.insert(ui.pointer.companions.band_base_selection.begin(),
                                      ui.pointer.companions.band_base_selection.end());
  for (const std::size_t row : band_rows(*pane, pane_rect.width, pane_rect.height, r)) {
    if (auto path = fs::entry_path_at_row(tab, row)) selection.insert(std::move(*path));
  }
  tab.selection = std::move(selection);
  return true;
}

}  // namespace quorin::ui
