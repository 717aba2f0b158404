/*
 * Works out where the page's buttons, rows and open menu sit inside the palette panel, and names
 * the element under a pointer position. lay_out gathers the rectangles of one frame into a Layout,
 * and hit reads that Layout together with the page, so both must describe the same page state. Row
 * positions follow list.first_visible, which wheel clamps and writes. The visible count, the
 * menu's placement and the scroll limit share the height from plugins_room, so they agree on where
 * the rows end.
 */
#include "ui/overlays/palette/pages/plugins/plugins_geometry.h"

#include <algorithm>

#include "ui/overlays/palette/pages/plugins/plugins.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"
#include "ui/overlays/palette/subpage/subpage_menu_paint.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Four entries of 32 px and the list's margins.
constexpr float kPluginMenuHeight = 136;
constexpr float kPluginMenuMinWidth = 180;

// Height left for rows: a 500 px panel gives 432. Below 68 px the result is negative.
float plugins_room(const Rect& panel) { return panel.height - 60 - 8; }

// Only the button of a row reacts; the rest of the row counts as panel. The row must lie within
// page.list.rows, because plugins_row returns nothing past the end and ref is read directly.
SettingsElement plugins_row_hit(const PreviewPluginsPage& page, const Rect& r, std::size_t row, float px, float py) {
  if (!point_in_rect(plugin_state_button_rect(page, r), px, py)) return element(EK::Panel);
  const auto ref = plugins_row(page, row);
  if (ref->kind == PluginsRowKind::installed) return element(EK::PluginStateButton, row);
  if (ref->kind == PluginsRowKind::catalogue && ref->index < page.catalogue.size()) {
    const CatalogueAction action = page.catalogue[ref->index].state;
    // The other three actions have a label but nothing to start, so a press on them resolves to
    // the panel.
    if (action == CatalogueAction::install || action == CatalogueAction::update) {
      return element(EK::PluginCatalogueAction, row);
    }
  }
  return element(EK::Panel);
}

}  // namespace

Rect plugins_back_rect(const PreviewPluginsPage& page, const Rect& panel) {
  return subpage_back_rect(panel, text::text_width(page.back));
}

Rect plugins_rescan_rect(const PreviewPluginsPage& page, const Rect& panel) {
  return subpage_header_button(panel, text::text_width(page.rescan), panel.x + panel.width - 44);
}

// Placed from the rescan button's left edge, so whatever moves that edge moves this button too.
Rect plugins_install_rect(const PreviewPluginsPage& page, const Rect& panel) {
  return subpage_header_button(panel, text::text_width(page.install_from_file), plugins_rescan_rect(page, panel).x - 8);
}

std::size_t plugins_visible_rows(const PreviewPluginsPage& page, const Rect& panel) {
  return subpage_rows_within(page.list, plugins_room(panel));
}

Rect plugin_state_button_rect(const PreviewPluginsPage& page, const Rect& row) {
  return subpage_row_button(row, page.button_width);
}

std::optional<PopupPlacement> plugin_menu_rect(const PreviewPluginsPage& page, const Rect& panel,
                                               std::uint32_t window_height) {
  // The menu remembers only a row number, so the row is looked up again. If it holds no installed
  // plug-in there is no placement, and hit then behaves as if no menu were open.
  if (!page.menu || installed_on_row(page, page.menu->row) == nullptr) return std::nullopt;
  return subpage_menu_place(page.list, *page.menu, plugins_room(panel), panel,
                            {page.button_width, kPluginMenuMinWidth, kPluginMenuHeight}, static_cast<float>(window_height));
}

// Needs an open menu on an installed row, which a placement from plugin_menu_rect for the same
// page guarantees. An enabled plug-in marks entry 0, a disabled one entry 1.
ChoicePopupPaint plugin_menu_paint(const PreviewPluginsPage& page, const PopupPlacement& placed) {
  const PluginInstalledRow* plugin = installed_on_row(page, page.menu->row);
  return subpage_menu_paint(placed, *page.menu, plugin->enabled ? 0 : 1);
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

PreviewPlugins::Layout PreviewPlugins::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  Layout layout{panel,
                plugins_back_rect(page, panel),
                plugins_install_rect(page, panel),
                plugins_rescan_rect(page, panel),
                {},
                plugin_menu_rect(page, panel, frame.window_height)};
  const std::size_t visible = plugins_visible_rows(page, panel);
  for (std::size_t n = 0; n < visible; ++n) {
    const auto r = subpage_row_rect(page.list, n, panel);
    if (!r) break;
    // The stored index counts from the start of the list, not of the view: with first_visible 3,
    // the second row shown is stored as 4. press later looks the row up by this number.
    layout.rows.push_back({page.list.first_visible + n, *r});
  }
  return layout;
}

SettingsElement PreviewPlugins::hit(const State& page, const PaletteState&, const Layout& layout, float px,
                                    float py) {
  // Tested before the panel, so while the menu is open a press off its entries, even outside the
  // panel, only closes the menu.
  if (layout.menu) {
    const auto item = choice_popup_item_at(kPluginMenuEntries, page.menu->first_visible, px, py, layout.menu->rect);
    return item ? element(EK::PluginMenuItem, *item) : element(EK::PluginMenuOutside);
  }
  const Rect& panel = layout.panel;
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  // Each path in here returns, so a point in the header never reaches a row.
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(layout.back, px, py)) return element(EK::PluginsBack);
    if (point_in_rect(layout.install_from_file, px, py)) return element(EK::PluginInstallFromFile);
    if (point_in_rect(layout.rescan, px, py)) return element(EK::PluginRescan);
    return element(EK::Panel);
  }
  for (const Layout::Row& place : layout.rows) {
    if (point_in_rect(place.rect, px, py)) return plugins_row_hit(page, place.rect, place.index, px, py);
  }
  return element(EK::Panel);
}

std::optional<ShownList> PreviewPlugins::list(const State& page, const PageFrame& frame) {
  return ShownList{page.list.rows.size(), plugins_visible_rows(page, frame.panel), page.list.first_visible};
}

// Scrolling closes an open menu.
void PreviewPlugins::wheel(State& page, const PageFrame&, std::size_t first) {
  // The empty case is split off because size() - 1 would wrap round to a huge number.
  const std::size_t clamped = page.list.rows.empty() ? 0 : std::min(first, page.list.rows.size() - 1);
  // Compared before the new value is stored, so a wheel turn that moves nothing leaves the menu
  // open.
  if (clamped != page.list.first_visible) page.menu.reset();
  page.list.first_visible = clamped;
}

std::size_t PreviewPlugins::max_first(const State& page, const PageFrame& frame) {
  return subpage_max_scroll(page.list, plugins_room(frame.panel));
}

}  // namespace quorin::ui::pages
