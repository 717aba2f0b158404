#pragma once

#include <cstdint>

#include "text/font_context.h"
#include "ui/palette/palette_geometry_rows.h"
#include "ui/palette/palette_state.h"

namespace quorin::ui {

struct UiState;

// Values under the pointer on a slider's track (fraction 0-1 of the track).
float ui_scale_at(float px, float track_x, float track_width);
std::uint8_t icon_size_at(float fraction);
std::uint32_t custom_frame_rate_at(float fraction);
// Slider 0 the preview VRAM budget (32-1024 MB), 1 the text cache
// (16-512 MB), in steps of 8 MB.
std::uint16_t cache_slider_at(std::uint8_t slider, float fraction);
// Where a pointer x falls on a track, 0-1 (0 on a track without width).
float track_fraction(const Rect& track, float px);

// A press on a slider of the settings list starts its drag at the pointer.
void start_list_slider_drag(PaletteState& state, text::FontContext& fonts, ListSlider slider, float px,
                            std::uint32_t window_width, std::uint32_t window_height);
// A pointer move while a slider is dragged; true when the shown value moved.
bool drag_list_slider(PaletteState& state, text::FontContext& fonts, float px, std::uint32_t window_width,
                      std::uint32_t window_height);
// The release: the dragged value is stored and the drag ends; true when a
// drag was running.
bool finish_list_slider_drag(UiState& ui, text::FontContext& fonts);
// The primary release over the palette: a slider drag is stored and a
// scrollbar drag ends. True when a drag ended.
bool end_palette_pointer_drags(UiState& ui, text::FontContext& fonts);
// Whether any slider of the palette is being dragged.
bool palette_slider_dragging(const PaletteState& state);

}  // namespace quorin::ui
