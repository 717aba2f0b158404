#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

// The install and integration page's rectangles inside the palette panel,
// shared by painting and hit-testing.
Rect setup_back_rect(const SetupPage& page, const Rect& panel);
Rect setup_primary_rect(const SetupPage& page, const Rect& panel);
// Only over an installation.
std::optional<Rect> setup_second_rect(const SetupPage& page, const Rect& panel);
// Switch n (0 to 3).
Rect setup_switch_rect(std::size_t n, const Rect& panel);
// The new-window row and its switch, while the row shows.
std::optional<Rect> setup_extra_row_rect(const SetupPage& page, const Rect& panel);
std::optional<Rect> setup_extra_switch_rect(const SetupPage& page, const Rect& panel);

// Removes the page; when it was open, the query field (its folder input) is
// emptied and the list filtered again (true).
bool close_setup_page(PaletteState& state);

// What the pointer touches on the open page.
SettingsElement setup_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t window_width,
                               std::uint32_t window_height, float px, float py);
// Registers the page's hit-testing with the palette (it has no list).
void register_setup_page_hooks();

}  // namespace quorin::ui
