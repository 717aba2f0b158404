#pragma once

#include <cstdint>

#include "text/font_context.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// A press on a slider of the settings list starts its drag at the pointer.
void start_list_slider_drag(PaletteState& state, text::FontContext& fonts, ListSlider slider, float px,
                            std::uint32_t window_width, std::uint32_t window_height);
// A pointer move while a slider is dragged; true when the shown value moved.
bool drag_list_slider(PaletteState& state, text::FontContext& fonts, float px, std::uint32_t window_width,
                      std::uint32_t window_height);
// Whether any slider of the palette is being dragged.
bool palette_slider_dragging(const PaletteState& state);

}  // namespace quorin::ui
