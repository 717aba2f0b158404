/*
 * Resolves a pane-local point to a header element by rebuilding the layout and testing its
 * rectangles in a fixed order. Preview tabs are answered first and on their own, then open
 * drop-downs, then the band's slots, and the breadcrumbs last. The order matters because the
 * drop-downs hang below the band and the path-editing button lies within the breadcrumb area.
 */
#include "ui/chrome/nav/pane_header_hit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fs/locations/location.h"
#include "fs/tabs/history_popup.h"
#include "fs/tabs/navigation.h"
#include "store/settings/settings_table.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/chrome/nav/dropdown_rows.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/paint/label_text.h"
#include "ui/views/file_view/pane_header_metrics.h"

namespace quorin::ui {

std::optional<std::size_t> dropdown_row_at(std::size_t rows, float y, float list_top, float row_height) {
  // Rounding down before the cast makes a point in the top padding -1, which is rejected, where a
  // plain cast would give row 0. With the list at 60 and 24-px rows, y 90 gives 26 / 24, so row 1.
  const float at = std::floor((y - list_top - 4.0F) / row_height);
  if (!(at >= 0.0F) || at >= static_cast<float>(rows)) return std::nullopt;
  return static_cast<std::size_t>(at);
}

Rect history_dropdown_rect(std::size_t rows, float band_top, const std::array<bool, 3>& flags, float width) {
  const NavBandLayout band = nav_band_layout(band_top, flags, width);
  // Without a history slot its rectangle may be unset, so the breadcrumbs' left edge stands in.
  const float x = band.slots[3].present ? band.slots[3].rect.x : band.breadcrumbs.x;
  const float top = band_top + pane_header_metrics(0.0F).toolbar_row;
  // The 8 px are 4 above and 4 below the rows, matching the offset in dropdown_row_at: 5 rows give
  // 118.
  return Rect{x, top, 360.0F, static_cast<float>(rows) * 22.0F + 8.0F};
}

Rect subfolder_dropdown_rect(const SubfolderDropdown& dropdown, float band_bottom) {
  const auto shown = static_cast<float>(std::min<std::size_t>(dropdown.rows.size(), 12));
  return Rect{dropdown.x, band_bottom, 260.0F, shown * 24.0F + 8.0F};
}

std::optional<Rect> preview_tab_button_rect(const Tab& tab, float band_top) {
  if (!tab.preview || !tab.preview_chip_label.layout) return std::nullopt;
  constexpr float kChipPadding = 18.0F + 3.0F + 12.0F;
  return Rect{12.0F, band_button_y(band_top).y, label_width(tab.preview_chip_label) + kChipPadding, 22.0F};
}

HeaderHit pane_header_hit(const Pane& pane, float x, float y, float width) {
  const Tab& tab = active_tab(pane);
  if (tab.preview) {
    const auto button = preview_tab_button_rect(tab, pane_header_metrics(pane.tab_strip_height).tab_strip);
    if (button && holds_point(*button, x, y)) return HeaderHit{.element = HeaderElement::PreviewButton};
    return {};
  }
  if (tab.terminal || fs::is_sidebar_section_location(tab.location)) return {};
  const PaneHeaderMetrics metrics = pane_header_metrics(pane.tab_strip_height);
  const float top = metrics.tab_strip;
  const float bottom = top + metrics.toolbar_row;
  if (pane.history_open && pane.header_controls[0]) {
    // The popup is built from the pane's scroll and the dedup setting, so a visible row can be
    // translated to its history index.
    const fs::HistoryPopup popup = fs::build_history_popup(tab, pane.history_scroll, store::nav_history_dedup());
    const Rect r = history_dropdown_rect(popup.visible, top, pane.header_controls, width);
    if (touches_point(r, x, y)) {
      const auto row = dropdown_row_at(popup.visible, y, r.y, 22.0F);
      const auto index = row ? fs::visible_window_item(popup, *row) : std::nullopt;
      // A point in the panel but on no entry ends here with nothing, so it never reaches what lies
      // beneath.
      return index ? HeaderHit{HeaderElement::HistoryRow, *index} : HeaderHit{};
    }
  }
  if (pane.subfolder_dropdown) {
    const Rect r = subfolder_dropdown_rect(*pane.subfolder_dropdown, bottom);
    if (touches_point(r, x, y)) {
      // The stored first row may lie past the last page, so the clamped one is used: with 30
      // folders and a stored 25, row 2 is folder 18 + 2 = 20.
      const ShownRows shown = folder_list_rows(pane.subfolder_dropdown->rows.size(), pane.subfolder_dropdown->first);
      const auto row = dropdown_row_at(shown.count, y, r.y, 24.0F);
      return row ? HeaderHit{HeaderElement::SubfolderRow, shown.first + *row} : HeaderHit{};
    }
  }
  // This test has to follow the drop-downs, whose rows lie below the band and would be turned away
  // here.
  if (y < top || y > top + metrics.toolbar_row) return {};
  const NavBandLayout band = nav_band_layout(top, pane.header_controls, width);
  const auto slot = [&](std::size_t i) { return band.slots[i].present && touches_point(band.slots[i].rect, x, y); };
  // A button that cannot act still ends the search, so the point does not fall through to a later
  // element.
  if (slot(0)) return fs::can_go_back(tab) ? HeaderHit{HeaderElement::Back} : HeaderHit{};
  if (slot(1)) return fs::can_go_forward(tab) ? HeaderHit{HeaderElement::Forward} : HeaderHit{};
  if (slot(2)) return fs::is_folder_tab(tab) ? HeaderHit{HeaderElement::Up} : HeaderHit{};
  if (slot(3)) return {HeaderElement::History};
  if (slot(4)) return {HeaderElement::Bookmark};
  if (!touches_point(band.breadcrumbs, x, y)) return {};
  // Tested before the crumbs, because a trail scrolled towards its start can run on beneath this
  // button.
  if (slot(5)) return {HeaderElement::PathEditing};
  const std::vector<BreadcrumbItem> crumbs = breadcrumb_layout(tab, top, pane.header_controls, width);
  for (std::size_t i = 0; i < crumbs.size(); ++i) {
    if (touches_point(crumbs[i].segment, x, y)) return {HeaderElement::Breadcrumb, i};
    if (crumbs[i].chevron && touches_point(crumbs[i].chevron_rect, x, y)) return {HeaderElement::BreadcrumbChevron, i};
  }
  return pane.header_controls[2] ? HeaderHit{HeaderElement::PathEditing} : HeaderHit{};
}

}  // namespace quorin::ui
