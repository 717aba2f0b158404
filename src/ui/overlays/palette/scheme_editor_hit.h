#pragma once

#include <cstdint>

#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

// What the pointer touches while the colour scheme editor is open: its
// reset list when open, the palette's header, the editor's header row and
// banner, its scrollbars and its content.
SettingsElement scheme_editor_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t window_width,
                                       std::uint32_t window_height, float px, float py);

// The editor's header row and clipboard banner (the content below is
// painted with the palette's pop-overs).
void draw_scheme_editor_header(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                               std::uint32_t window_width, std::uint32_t window_height);

// Registers the editor's hit-test and header painter with the palette.
void register_scheme_editor_hooks();

}  // namespace quorin::ui
