/*
 * Connects the top layer's work to a frame run by handing each worker what it needs from
 * `FrameRun`. One path crosses frames: painting registers a truncated label, the keep step stores
 * it, and the next frame's tooltip update can pick it up. A step sets `unsettled` to ask for
 * another frame.
 */
#include "ui/window/frame/top_layer_surface.h"

#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/overlays/toplayer/top_layer_prep.h"
#include "ui/window/frame/top_layer_frame.h"
#include "ui/window/tooltips/update_tooltips.h"
#include "ui/window/vim/vim_panels_prep.h"

namespace quorin::ui {

void top_layer_advance(FrameRun& run) {
  // Or-ed in, because a plain assignment would erase a request made by an earlier step.
  run.unsettled |= update_tooltips(run.ui, run.logical_width(), run.logical_height(), run.fonts, run.step.dt);
}

void top_layer_lay_out_readout(FrameRun& run) {
  prepare_frame_rate(run.ui.top_layer.frame_rate, run.show_fps, run.ui.frame.times, run.fonts);
}

void top_layer_lay_out_vim_panels(FrameRun& run) {
  prepare_vim_panels(run.ui, window_vim_focus(run.ui, store::vim_mode()), run.fonts);
}

void top_layer_paint(FrameRun& run) {
  draw_top_layer(run.frame(), run.ui, store::theme_palette(), frame_glyph_size(store::font_size()));
}

void top_layer_keep_registered_tip(FrameRun& run) {
  std::optional<TruncatedLabelHover>& kept = run.ui.top_layer.registered_tip;
  const std::optional<TruncatedLabelHover>& drawn = label_hover_state().record;
  // Same means both empty, or the same label at the same place. Once the first test holds, `!kept`
  // guards both dereferences.
  const bool same = kept.has_value() == drawn.has_value() &&
                    (!kept || (kept->label_id == drawn->label_id && kept->x == drawn->x && kept->top == drawn->top));
  if (same) return;
  // Copied even when empty, which is how a kept tip goes away once no label registers.
  kept = drawn;
  run.unsettled = true;  // the next frame shows it
}

}  // namespace quorin::ui
