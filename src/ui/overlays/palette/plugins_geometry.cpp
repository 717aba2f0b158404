/*
 * Works out where the preview plug-ins page's buttons, rows and action menu lie, and answers hit
 * tests and scroll requests from those same rectangles. The hit test goes from the top layer down:
 * the open menu, the panel's bounds, the header, then the visible rows. Scroll state lives in
 * page.list.first_visible, which the row rectangles, the hit test and the menu's place all depend
 * on. register_plugins_page_hooks hands the list, scroll and hit-test functions to the palette.
 */
#include "ui/overlays/palette/plugins_geometry.h"

#include <algorithm>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/overlays/palette/subpage_header_hit.h"
#include "ui/overlays/palette/subpage_rows.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Four entries of 32 px and the list's margins.
constexpr float kPluginMenuHeight = 136;
constexpr float kPluginMenuMinWidth = 180;

// The height left for rows: 60 px go above them and 8 px stay free below, so a panel 500 px high
// has room for 432.
float plugins_room(const Rect& panel) { return panel.height - 60 - 8; }

// A click counts only on the row's button; the rest of the row answers as plain panel. In the
// catalogue the button reacts just for install and update, so an entry in another state is inert.
SettingsElement plugins_row_hit(const PreviewPluginsPage& page, const Rect& r, std::size_t row, float px, float py) {
  if (!point_in_rect(plugin_state_button_rect(page, r), px, py)) return element(EK::Panel);
  const auto ref = plugins_row(page, row);
  if (ref->kind == PluginsRowKind::installed) return element(EK::PluginStateButton, row);
  if (ref->kind == PluginsRowKind::catalogue && ref->index < page.catalogue.size()) {
    const CatalogueAction action = page.catalogue[ref->index].state;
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

Rect plugins_install_rect(const PreviewPluginsPage& page, const Rect& panel) {
  // The header buttons are chained from the right: rescan is placed from a point 44 px inside the
  // panel's right edge, and this one from 8 px before rescan's left side, so it follows when
  // rescan moves.
  return subpage_header_button(panel, text::text_width(page.install_from_file), plugins_rescan_rect(page, panel).x - 8);
}

std::size_t plugins_visible_rows(const PreviewPluginsPage& page, const Rect& panel) {
  return subpage_rows_within(page.list, plugins_room(panel));
}

std::optional<Rect> plugin_row_on_screen(const PreviewPluginsPage& page, std::size_t row, const Rect& panel) {
  return subpage_row_on_screen(page.list, row, plugins_room(panel), panel);
}

Rect plugin_state_button_rect(const PreviewPluginsPage& page, const Rect& row) {
  return subpage_row_button(row, page.button_width);
}

std::optional<PopupPlacement> plugin_menu_rect(const PreviewPluginsPage& page, const Rect& panel,
                                               std::uint32_t window_height) {
  // The menu remembers a row number, and the row must still hold an installed plug-in for the menu
  // to have a place.
  if (!page.menu || installed_on_row(page, page.menu->row) == nullptr) return std::nullopt;
  const auto row = plugin_row_on_screen(page, page.menu->row, panel);
  if (!row) return std::nullopt;
  // The menu is at least 180 px wide: a button of 120 gives 180, one of 210 gives 210.
  return dropdown_rect(plugin_state_button_rect(page, *row), std::max(page.button_width, kPluginMenuMinWidth), kPluginMenuHeight,
                       static_cast<float>(window_height));
}

SettingsElement plugins_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t window_height,
                                 float px, float py) {
  const PreviewPluginsPage& page = *state.page<PreviewPluginsPage>();
  // An open menu takes the pointer first. A point beside it answers PluginMenuOutside, even over a
  // button or outside the panel, so nothing beneath reacts while the menu shows.
  if (const auto menu = plugin_menu_rect(page, panel, window_height)) {
    const auto item = choice_popup_item_at(kPluginMenuEntries, page.menu->first_visible, px, py, menu->rect);
    return item ? element(EK::PluginMenuItem, *item) : element(EK::PluginMenuOutside);
  }
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  if (in_subpage_header(panel, py)) {
    // The close zone is tested before the buttons and wins where they overlap.
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(plugins_back_rect(page, panel), px, py)) return element(EK::PluginsBack);
    if (point_in_rect(plugins_install_rect(page, panel), px, py)) return element(EK::PluginInstallFromFile);
    if (point_in_rect(plugins_rescan_rect(page, panel), px, py)) return element(EK::PluginRescan);
    return element(EK::Panel);
  }
  const std::size_t visible = plugins_visible_rows(page, panel);
  for (std::size_t n = 0; n < visible; ++n) {
    const auto r = subpage_row_rect(page.list, n, panel);
    if (!r) break;
    // n counts from the first visible row, so with first_visible 5 the third rectangle, n 2, is
    // row 7.
    if (point_in_rect(*r, px, py)) return plugins_row_hit(page, *r, page.list.first_visible + n, px, py);
  }
  return element(EK::Panel);
}

std::optional<ShownList> plugins_list_info(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t) {
  if (!state.page<PreviewPluginsPage>()) return std::nullopt;
  const PreviewPluginsPage& page = *state.page<PreviewPluginsPage>();
  return ShownList{page.list.rows.size(), plugins_visible_rows(page, panel), page.list.first_visible};
}

void set_plugins_scroll(PaletteState& state, std::size_t first) {
  if (!state.page<PreviewPluginsPage>()) return;
  PreviewPluginsPage& page = *state.page<PreviewPluginsPage>();
  // The empty case is split off because size() - 1 would wrap round to a huge number. The bound
  // here is the last row, not plugins_max_scroll: with 10 rows a request for 12 gives 9.
  const std::size_t clamped = page.list.rows.empty() ? 0 : std::min(first, page.list.rows.size() - 1);
  // A request that leaves the position as it was keeps the menu open.
  if (clamped != page.list.first_visible) page.menu.reset();
  page.list.first_visible = clamped;
}

std::size_t plugins_max_scroll(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t) {
  if (!state.page<PreviewPluginsPage>()) return 0;
  return subpage_max_scroll(state.page<PreviewPluginsPage>()->list, plugins_room(panel));
}

void register_plugins_page_hooks() {
  // Designated initialisers must stay in the order in which SettingsPageHooks declares its
  // members.
  register_settings_page(SettingsPage::preview_plugins, SettingsPageHooks{
                                                            .list_info = plugins_list_info,
                                                            .set_list_scroll = set_plugins_scroll,
                                                            .list_max_scroll = plugins_max_scroll,
                                                            .hit_test = plugins_hit_test,
                                                        });
}

}  // namespace quorin::ui
