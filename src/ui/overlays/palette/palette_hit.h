#pragma once

#include <cstdint>
#include <optional>

#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/settings_element.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Edges included; false for a NaN point.
bool point_in_rect(const Rect& r, float x, float y);
// The close box's zone: the header band's last 44 px.
bool in_palette_close_zone(const Rect& panel, float px, float py);

// The shared test of the 52-px header band (the main view, the install
// page and the scheme editor): none below the band.
std::optional<ElementKind> palette_header_hit(const PaletteState& state, float px, float py, const Rect& panel);

// What lies under the pointer on the palette overlay; none while it is
// hidden. Reads only.
SettingsElement palette_hit_test(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height,
                                 float px, float py);

// A pointer move over the shown overlay: the hit becomes the hovered
// element (kinds that show no hover as none) and an item of an open pop-up
// becomes its highlight. True when either changed.
bool update_palette_hover(PaletteState& state, std::uint32_t window_width, std::uint32_t window_height, float px,
                          float py);

// The pointer shape over the shown overlay: the I-beam over the query
// field, else the hovered element's.
PaletteCursor palette_cursor(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height,
                             float px, float py);

}  // namespace quorin::ui
