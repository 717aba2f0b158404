#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_popup.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

// The preview plug-ins page's rectangles inside the palette panel, used
// alike by painting, hit-testing and scrolling. The page has no filter
// line: its rows start 60 px below the panel's top.

Rect plugins_back_rect(const PreviewPluginsPage& page, const Rect& panel);
Rect plugins_rescan_rect(const PreviewPluginsPage& page, const Rect& panel);
Rect plugins_install_rect(const PreviewPluginsPage& page, const Rect& panel);
// How many rows, from the first visible one, fit the panel whole.
std::size_t plugins_visible_rows(const PreviewPluginsPage& page, const Rect& panel);
// The rectangle of a list row while it is on screen.
std::optional<Rect> plugin_row_on_screen(const PreviewPluginsPage& page, std::size_t row, const Rect& panel);
// An installed row's state button and a catalogue row's action button.
Rect plugin_state_button_rect(const PreviewPluginsPage& page, const Rect& row);
// The open action menu under its row's state button while that row shows.
std::optional<PopupPlacement> plugin_menu_rect(const PreviewPluginsPage& page, const Rect& panel,
                                               std::uint32_t window_height);

// What the pointer touches on the open page.
SettingsElement plugins_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t window_width,
                                 std::uint32_t window_height, float px, float py);
std::optional<ShownList> plugins_list_info(const PaletteState& state, const Rect& panel, std::uint32_t window_width,
                                           std::uint32_t window_height);
// Scrolling closes an open menu.
void set_plugins_scroll(PaletteState& state, std::size_t first);
std::size_t plugins_max_scroll(const PaletteState& state, const Rect& panel, std::uint32_t window_width,
                               std::uint32_t window_height);
// Registers the page's list, scrolling and hit-testing with the palette.
void register_plugins_page_hooks();

}  // namespace quorin::ui
