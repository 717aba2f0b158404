/*
 * Paints the window's topmost layer from state that is already prepared; it reads `UiState` and
 * changes nothing in it. The order of the calls is the paint order, so moving one changes what is
 * drawn after what. The pieces share one paint context bound to layer 3, except the toasts, which
 * get the whole frame.
 */
#include "ui/window/frame/top_layer_frame.h"

#include "ui/overlays/toplayer/top_layer_paint.h"

#include "ui/overlays/toasts/toast_area.h"
#include "ui/overlays/toasts/toast_paint.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

void draw_top_layer(gpu::FrameLayers& frame, const UiState& ui, const store::ThemePalette& palette,
                    std::uint16_t glyph_size) {
  const TopLayerPaint p{.layer = frame.layers[3],
                        .width = static_cast<float>(frame.surface_width),
                        .height = static_cast<float>(frame.surface_height),
                        .palette = palette,
                        .glyph_size = glyph_size};
  draw_tooltip(p, ui.top_layer.tooltip);
  draw_transfer_pill(p, TransferPillScene{.pill = ui.transfer_pill,
                                           .summary = ui.top_layer.transfer_summary,
                                           .ellipsis = ui.shared_labels.ellipsis,
                                           .pointer_x = static_cast<float>(ui.pointer_x),
                                           .pointer_y = static_cast<float>(ui.pointer_y)});
  // The room for toasts depends on the pill as well as on the surface, so this area, not the plain
  // surface size, must go to `paint_toasts`.
  const ToastArea area = toast_area(ui.transfer_pill, p.width, p.height);
  paint_toasts(frame, ui.toasts, area.width, area.height, palette, glyph_size);
  draw_frame_rate(p, ui.top_layer.frame_rate);
  draw_memory_overlay(p, ui.top_layer.memory);
  draw_status_line(p, ui.top_layer);
  draw_which_key(p, ui.top_layer.which_key);
  draw_key_reference(p, ui.key_reference);
}

}  // namespace quorin::ui
