#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/overlays/palette/pages/settings_page_id.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/settings_element.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {


bool settings_page_open(const PaletteState& state, SettingsPage page);
// The first open page in pointer order.
std::optional<SettingsPage> first_open_settings_page(const PaletteState& state);

// What a page tells the palette about itself; each page registers its own
// when its code joins. A page without a list leaves the list hooks empty.
struct SettingsPageHooks {
  std::optional<ShownList> (*list_info)(const PaletteState&, const Rect& panel, std::uint32_t window_width,
                                        std::uint32_t window_height) = nullptr;
  void (*set_list_scroll)(PaletteState&, std::size_t first) = nullptr;
  // Only for a list whose last page is not simply its last `shown` rows.
  std::size_t (*list_max_scroll)(const PaletteState&, const Rect& panel, std::uint32_t window_width,
                                 std::uint32_t window_height) = nullptr;
  SettingsElement (*hit_test)(const PaletteState&, const Rect& panel, std::uint32_t window_width,
                              std::uint32_t window_height, float px, float py) = nullptr;
};
// Registration happens on the UI thread before the first window.
void register_settings_page(SettingsPage page, const SettingsPageHooks& hooks);
const SettingsPageHooks& settings_page_hooks(SettingsPage page);

}  // namespace quorin::ui
