/*
 * Finds which header element lies under a point, using the same layout functions for bands and
 * breadcrumbs that give their rectangles. Tests run in a fixed order, and the first match decides.
 * Tabs showing a preview, a terminal or a sidebar section report no hit.
 */
#include "ui/nav/pane_header_hit.h"

#include <cstddef>
#include <vector>

#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "ui/nav/nav_band_layout.h"
#include "ui/nav/pane_header_metrics.h"

namespace quorin::ui {

namespace {

// Both edges count as inside, so on a shared edge the element tested first wins.
bool inside(const Rect& r, float x, float y) { return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height; }

}  // namespace

HeaderHit pane_header_hit(const Pane& pane, float x, float y, float width) {
  const fs::FileTab& tab = active_tab(pane);
  if (tab.preview || tab.terminal || fs::is_sidebar_section_location(tab.location)) return {};
  const PaneHeaderMetrics metrics = pane_header_metrics(pane.tab_strip_height);
  const float top = metrics.tab_strip;
  if (y < top || y > top + metrics.toolbar_row) return {};
  const NavBandLayout band = nav_band_layout(top, pane.header_controls, width);
  const auto slot = [&](std::size_t i) { return band.slots[i].present && inside(band.slots[i].rect, x, y); };
  // A button that is present but cannot act returns an empty hit here instead of passing the point
  // on to later tests.
  if (slot(0)) return fs::can_go_back(tab) ? HeaderHit{HeaderElement::Back} : HeaderHit{};
  if (slot(1)) return fs::can_go_forward(tab) ? HeaderHit{HeaderElement::Forward} : HeaderHit{};
  if (slot(2)) return fs::is_folder_tab(tab) ? HeaderHit{HeaderElement::Up} : HeaderHit{};
  if (slot(3)) return {HeaderElement::History};
  if (slot(4)) return {HeaderElement::Bookmark};
  if (!inside(band.breadcrumbs, x, y)) return {};
  // Tested before the crumbs, so it wins where they overlap.
  if (slot(5)) return {HeaderElement::PathEditing};
  const std::vector<BreadcrumbItem> crumbs = breadcrumb_layout(tab, top, pane.header_controls, width);
  for (std::size_t i = 0; i < crumbs.size(); ++i) {
    if (inside(crumbs[i].segment, x, y)) return {HeaderElement::Breadcrumb, i};
    if (crumbs[i].chevron && inside(crumbs[i].chevron_rect, x, y)) return {HeaderElement::BreadcrumbChevron, i};
  }
  return pane.header_controls[2] ? HeaderHit{HeaderElement::PathEditing} : HeaderHit{};
}

}  // namespace quorin::ui
