/*
 * Decides which menu a secondary press opens by putting the point through a chain of tests, each
 * of which claims it with a target or passes it on with nullopt. An open modal layer ends the
 * search at once. Then come the quick bar and the sidebar in window coordinates, and last the pane
 * under the point, mostly in coordinates local to that pane. The order is the priority: an earlier
 * test hides the later ones, so moving a test changes which menu wins where two areas overlap.
 */
#include "ui/window/geometry/context_click_target.h"

#include <algorithm>

#include "fs/locations/location.h"
#include "preview/requests/file_kinds.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/chrome/nav/pane_header_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "store/config/path_lists.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/tabs/tab_strip_layout.h"

namespace quorin::ui {
namespace {

namespace cc = context_click;

// Looks at the open flags alone and not at the point, so a press beside an open dialog is blocked
// just like one on it.
bool modal_layer_open(const UiState& ui) {
  return ui.paste_conflict_dialog.open || ui.archive_password_dialog.open || ui.hide_pattern_dialog.open ||
         ui.layout_template_dialog.open ||
         ui.confirm_dialog.open || ui.small_menus.drop_confirm.open || ui.preview_placement.active;
}

// Answers nullopt when the point is off the bar. On the bar it always yields a target, with
// QuickBarBand for gaps and for cells that have no menu of their own, so the search ends here.
std::optional<ContextClickTarget> quick_bar_target(const UiState& ui, const TopBandGeometry& g, float x, float y) {
  const QuickBar& bar = ui.quick_bar;
  const QuickBarMetrics m = current_quick_bar_metrics();
  const QuickBarLayout layout = layout_item_strip(bar, g.width, sidebar_occupied_width(*ui.sidebar, g.width), m);
  const QuickBarView view{.bar = bar, .layout = layout, .width = g.width, .metrics = m};
  if (!pointer_over_quick_bar(view, x, y)) return std::nullopt;
  const std::optional<std::size_t> cell = quick_bar_item_at(bar, layout.items, x, y);
  if (!cell || *cell >= bar.items.size()) return cc::QuickBarBand{};
  const store::QuickBarItem& item = bar.items[*cell];
  if (std::holds_alternative<store::QuickBarBookmark>(item)) {
    // The rectangle is looked up by cell number, not by position in layout.items. If no entry
    // matches, the target still stands, with a default Rect.
    const auto at = std::find_if(layout.items.begin(), layout.items.end(),
                                 [&](const QuickBarItemRect& r) { return r.cell == *cell; });
    return cc::QuickBarPath{.cell = *cell, .rect = at == layout.items.end() ? Rect{} : at->rect};
  }
  if (const auto* folder = std::get_if<store::QuickBarFolder>(&item)) return cc::QuickBarFolder{folder->id};
  // The stored items come first, one cell each; favourites follow them.
  const bool stored = *cell < bar.tools_end;
  // tools_end is the first cell past the stored items: with tools_end 5, an action in cell 4
  // yields QuickBarItem{4}, while one in cell 5 falls through to the band.
  if (stored && (std::holds_alternative<store::Action>(item) || std::holds_alternative<store::QuickBarCommand>(item))) {
    return cc::QuickBarItem{*cell};
  }
  return cc::QuickBarBand{};
}

std::optional<ContextClickTarget> tab_strip_target(const Pane& pane, const PaneLayout& layout, const PaneRect& rect,
                                                   std::uint32_t window_width, float lx, float ly) {
  // A strip of height 0 takes no points, while a point exactly at the strip's height still belongs
  // to it.
  if (!(pane.tab_strip_height > 0.0F) || ly > pane.tab_strip_height) return std::nullopt;
  // Everything in the strip's band is the strip's, menu or not.
  const TabStripInsets insets = pane_strip_insets(layout, rect, window_width);
  const TabStripHit hit = tab_strip_hit(true, tab_strip_tabs(pane), pane.active, pane.hovered_tab, lx, ly,
                                        rect.rect.width, insets.right, insets.left, pane.tab_strip_scroll);
  // A tab and its close button lead to the same target. The new-tab button answers Nothing rather
  // than nullopt, so no later test sees the press.
  switch (hit.kind) {
    case TabStripHitKind::tab:
    case TabStripHitKind::close: return cc::Tab{.pane_id = pane.id, .index = hit.index};
    case TabStripHitKind::new_tab: return cc::Nothing{};
    case TabStripHitKind::none: break;
  }
  // The right inset and the badge are cut out of the empty strip first; what is left counts as
  // PaneBand.
  if (lx > rect.rect.width - insets.right) return cc::Nothing{};
  if (const auto badge = pane_badge_rect(layout, insets.left); badge && inside_rect(*badge, lx, ly)) {
    return cc::Nothing{};
  }
  return cc::PaneBand{pane.id};
}

// True on the column header row, from its top edge up to but not including its bottom one. The x
// test uses the list's share of the split, so the same height over a docked panel beside the list
// does not count.
bool on_details_header(const Pane& pane, const PaneRect& rect, float lx, float ly) {
  const Tab& tab = active_tab(pane);
  if (tab.view_mode != fs::ViewMode::Details) return false;
  const DetailsListGeometry g = details_list_geometry(pane, rect.rect.width, rect.rect.height);
  if (ly < g.header_top || ly >= g.header_top + g.header_height) return false;
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  const PanelSplit split =
      split_preview_panel(tab, pane_header_metrics(pane.tab_strip_height), rect.rect.width, rect.rect.height, band);
  return lx >= split.list.left && lx <= split.list.left + split.list.width;
}

std::optional<ContextClickTarget> sidebar_row_target(const UiState& ui, const PaneArea& area, float x, float y) {
  const Sidebar& s = *ui.sidebar;
  const SidebarHitInput in{.metrics = current_sidebar_metrics(),
                           .window_width = static_cast<float>(area.window_width),
                           .window_height = static_cast<float>(area.window_height),
                           .user_network_place = [](std::string_view path) { return store::is_network_place(path); }};
  const SidebarHit hit = hit_test_sidebar(s, in, x, y);
  // hit.first depends on the kind: an index into the filter's hits for FilterHit, a section for
  // Row, with hit.second as the row in it. Both are checked against the present lists before use,
  // and a row without a local menu passes the point on.
  if (hit.kind == SidebarHit::FilterHit && hit.first < s.filter.hits.size()) {
    const SidebarFilterHit& found = s.filter.hits[hit.first];
    return cc::FilterHit{.index = hit.first, .path = found.path, .is_folder = found.is_folder};
  }
  if (hit.kind != SidebarHit::Row || hit.first >= s.sections.size()) return std::nullopt;
  const SidebarSection& section = s.sections[hit.first];
  if (hit.second >= section.rows.size()) return std::nullopt;
  const SidebarRow& row = section.rows[hit.second];
  const std::optional<LocalMenu> menu = sidebar_row_local_menu(section.kind, row);
  if (!menu) return std::nullopt;
  const SidebarFrame frame = sidebar_frame(s, in.metrics, in.window_width, in.window_height);
  return cc::PathMenu{.path = row.path, .menu = *menu, .rect = row_rect(frame, hit.first, hit.second).value_or(Rect{})};
}

// A breadcrumb part of a file tab gets its folder's menu, but the start
// page, a tag location and a folder inside an archive.
std::optional<ContextClickTarget> breadcrumb_target(const Pane& pane, const PaneRect& rect, float lx, float ly) {
  const HeaderHit hit = pane_header_hit(pane, lx, ly, rect.rect.width);
  const Tab& tab = active_tab(pane);
  if (hit.element != HeaderElement::Breadcrumb || hit.payload >= tab.breadcrumb_parts.size()) return std::nullopt;
  const auto index = static_cast<std::size_t>(hit.payload);
  const std::string& location = tab.breadcrumb_parts[index];
  if (fs::is_welcome_location(location) || fs::is_tag_location(location) || fs::is_archive_location(location)) {
    return std::nullopt;
  }
  const float top = pane_header_metrics(pane.tab_strip_height).tab_strip;
  const std::vector<BreadcrumbItem> items = breadcrumb_layout(tab, top, pane.header_controls, rect.rect.width);
  // The segment is pane-local and is moved into window coordinates by the pane's corner: a segment
  // at x 80 in a pane at x 300 ends up at x 380.
  Rect part = index < items.size() ? items[index].segment : Rect{};
  part.x += rect.rect.x;
  part.y += rect.rect.y;
  return cc::PathMenu{.path = location, .menu = LocalMenu::folder_row, .rect = part};
}

// A docked panel showing a text or a sheet under the point: their own menu
// comes first (the body's menu when the point misses the text and cells).
bool on_docked_text_or_sheet(const UiState& ui, const Pane& pane, const PaneLayout& layout, float x, float y) {
  const std::optional<std::string> item = shown_preview_item(ui, active_tab(pane));
  if (!item || !(preview::is_text_file(*item) || preview::is_spreadsheet_file(*item))) return false;
  const std::optional<Rect> card = info_panel_rect_in_window(pane, layout);
  return card && touches_point(*card, x, y);
}

}  // namespace

ContextClickTarget context_click_target(const UiState& ui, const PaneArea& area, const TopBandGeometry& top_band,
                                        float x, float y) {
  if (modal_layer_open(ui)) return cc::Blocked{};
  if (auto target = quick_bar_target(ui, top_band, x, y)) return *target;
  if (auto target = sidebar_row_target(ui, area, x, y)) return *target;

  const PaneLayout layout = layout_panes(ui, area.content);
  const std::optional<PaneRect> rect = pane_at(layout, x, y);
  if (!rect) return cc::Nothing{};
  const Pane* pane = find_pane_cached(ui, rect->pane_id);
  // The tests below read the active tab, so a pane without a valid one has to end here.
  if (pane == nullptr || pane->tabs.empty() || pane->active >= pane->tabs.size()) return cc::Nothing{};
  const float lx = x - rect->rect.x;
  const float ly = y - rect->rect.y;
  if (auto target = tab_strip_target(*pane, layout, *rect, area.window_width, lx, ly)) return *target;
  // Asked before the start-page check further down, so a pane holding just the start page is not
  // ruled out before its bookmark button has been tested.
  if (pane_header_hit(*pane, lx, ly, rect->rect.width).element == HeaderElement::Bookmark) {
    const NavBandLayout band =
        nav_band_layout(pane_header_metrics(pane->tab_strip_height).tab_strip, pane->header_controls, rect->rect.width);
    Rect button = band.slots[4].rect;
    button.x += rect->rect.x;
    button.y += rect->rect.y;
    return cc::BookmarkButton{.pane_id = pane->id, .rect = button};
  }

  if (is_welcome_only(pane->tabs)) return cc::Nothing{};
  const Tab& tab = active_tab(*pane);
  // A terminal takes the whole pane below the tab strip except the bookmark button: the breadcrumb
  // and the footer are not asked about. A point in the strip has been claimed already.
  if (tab.terminal) return ly > pane->tab_strip_height ? ContextClickTarget{cc::Terminal{pane->id}} : cc::Nothing{};
  if (on_details_header(*pane, *rect, lx, ly)) return cc::ColumnChooser{pane->id};
  if (auto target = breadcrumb_target(*pane, *rect, lx, ly)) return *target;
  // The rest of the navigation band above the view and the footer band
  // below it offer no file menu.
  const PaneHeaderMetrics header = pane_header_metrics(pane->tab_strip_height);
  const float footer = pane_toolbar_height(pane->toolbar_reveal, pane->rename_bar_height).band;
  // With a 30 px strip, a 36 px toolbar row, a 40 px footer and a pane 600 high, the view runs
  // from ly 66 up to but not including 560.
  if (ly < header.tab_strip + header.toolbar_row || ly >= rect->rect.height - footer) return cc::Nothing{};
  // The docked panel's rectangle is in window coordinates, hence x and y here rather than lx and
  // ly. This goes before the location checks, so a preview inside an archive tab keeps its own
  // menu.
  if (tab.preview || on_docked_text_or_sheet(ui, *pane, layout, x, y)) return cc::Preview{pane->id};
  if (fs::is_sidebar_section_location(tab.location) || fs::is_welcome_location(tab.location) ||
      fs::is_archive_location(tab.location)) {
    return cc::Nothing{};
  }
  return cc::Body{pane->id};
}

}  // namespace quorin::ui
