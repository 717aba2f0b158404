#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/overlays/toasts/toast.h"

namespace quorin::ui {

// Draws the shown toasts (the four newest) into the top layer: frame, the
// kind's side bar, the message lines, the countdown bar and the button
// labels, fading in over 0.16 s and out over the last 0.22 s while sinking
// 8 px. Toasts are laid out in an area of the given size (see toast_rect);
// unshaped toasts draw as empty frames.
void paint_toasts(gpu::FrameLayers& frame, const ToastList& list, float area_width, float area_height,
                  const store::ThemePalette& palette, std::uint16_t glyph_size);

// The opacity a toast is drawn at for its age.
float toast_alpha(const Toast& toast);

}  // namespace quorin::ui
