#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/overlays/dialogs/hide_pattern_dialog.h"
#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// One scope choice: filled with the accent tint when selected, else a 1-px
// outline, washed while hovered.
void draw_hide_scope_option(gpu::DrawList& list, const store::ThemePalette& palette, const Rect& rect,
                            const text::TextLayout& label, bool selected, bool hovered, float opacity,
                            std::uint16_t pixel_size);

// The hide-by-pattern dialog while it is open or fades out, once its texts
// are shaped. A pattern with a refused character turns the field's outline
// and the status line red; Hide is enabled only for a pattern it can store.
void draw_hide_pattern_dialog(const HidePatternDialog& dialog, const OverlayCanvas& canvas);

}  // namespace quorin::ui
