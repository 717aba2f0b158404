#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"

namespace quorin::ui {

struct UiState;

// The whole top layer in its order: tooltip, transfer pill, toasts (above
// the pill), frame-rate readout, memory figures, status line, which-key
// popup, key reference.
void draw_top_layer(gpu::FrameLayers& frame, const UiState& ui, const store::ThemePalette& palette,
                    std::uint16_t glyph_size);

}  // namespace quorin::ui
