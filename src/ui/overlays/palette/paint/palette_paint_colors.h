#pragma once

#include "gpu/color.h"
#include "store/themes/theme_palette.h"

namespace quorin::ui {

// The colours every painter of the palette overlay names, each one entry of
// the active theme palette (the table in the source file). Painters mix no
// colours of their own beyond the backdrop and a hovered switch knob.
struct OverlayColors {
  gpu::Color hover_fill;
  gpu::Color selected_fill;
  gpu::Color selected_hover_fill;
  gpu::Color text;
  gpu::Color text_muted;
  gpu::Color control_text;
  gpu::Color track;
  gpu::Color scroll_thumb;
  gpu::Color scroll_thumb_active;
  gpu::Color panel_bg;
  gpu::Color card_bg;
  gpu::Color border;
  gpu::Color icon_plain;
  gpu::Color accent;
  gpu::Color close_hover_fill;
  gpu::Color close_icon;
  gpu::Color close_icon_hover;
  gpu::Color button_bg;
  gpu::Color text_secondary;
  gpu::Color field_bg;
  gpu::Color chip_hover_fill;
  gpu::Color chip_selected_text;
  gpu::Color danger;
  gpu::Color drop_fill;
  gpu::Color warning;
  gpu::Color wash;
};

OverlayColors overlay_colors(const store::ThemePalette& palette);

}  // namespace quorin::ui
