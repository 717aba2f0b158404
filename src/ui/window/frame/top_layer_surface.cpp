#include "ui/window/frame/top_layer_surface.h"

#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/overlays/toplayer/label_tooltip.h"
#include "ui/overlays/toplayer/top_layer_prep.h"
#include "ui/window/frame/top_layer_frame.h"
#include "ui/window/vim/vim_panels_prep.h"

namespace quorin::ui {

void top_layer_advance(FrameRun& run) { run.unsettled |= step_tooltip(run.ui.top_layer.tooltip, run.step.dt); }

void top_layer_lay_out_readout(FrameRun& run) {
  prepare_frame_rate(run.ui.top_layer.frame_rate, run.show_fps, run.ui.frame.times, run.fonts);
}

void top_layer_lay_out_vim_panels(FrameRun& run) {
  prepare_vim_panels(run.ui, window_vim_focus(run.ui, store::vim_mode()), run.fonts);
}

void top_layer_paint(FrameRun& run) {
  draw_top_layer(run.frame(), run.ui, store::theme_palette(), frame_glyph_size(store::font_size()));
}

void top_layer_take_tooltip(FrameRun& run) {
  run.unsettled |= take_label_tooltip(run.ui.top_layer.tooltip, label_hover_state().record, run.fonts);
}

}  // namespace quorin::ui
