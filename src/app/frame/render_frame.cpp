#include "app/frame/render_frame.h"

#include <algorithm>
#include <chrono>

#include "app/actions/app_window_host.h"
#include "app/frame/draw_marks.h"
#include "app/frame/window_frame_host.h"
#include "base/exit_log.h"
#include "gpu/glyph_raster.h"
#include "store/settings/display_scale.h"
#include "store/settings/look_settings.h"
#include "ui/window/frame/frame_list.h"
#include "ui/window/text_routing/input_method.h"
#include "base/profile_span.h"

namespace quorin::app {

namespace {

// The benchmark's per-phase accumulators.
constexpr std::size_t kCollectPhase = 0;
constexpr std::size_t kPreparePhase = 1;
constexpr std::size_t kRenderPhase = 2;

gpu::FrameSettings frame_settings(App& app, const AppWindow& w, const ui::FrameTheme& theme) {
  const store::LookSettings look = store::look_settings();
  gpu::FrameSettings s;
  s.scale.ui_scale = store::effective_ui_scale();
  s.scale.roundness = look.roundness;
  s.scale.subpixel_text = look.subpixel_text;
  s.scale.surface_width = w.width;
  s.scale.surface_height = w.height;
  s.glyphs.text_gamma = look.text_gamma;
  s.glyphs.hinting = gpu::hinting_class(look.font_hinting);
  s.glyphs.classic_text_engine = look.classic_text_engine;
  const auto c = gpu::unpack_rgba(theme.bg_chrome);
  s.clear = gpu::ClearColor{c[0], c[1], c[2], 1.0};
  s.faces = &app.fonts.faces();
  return s;
}

}  // namespace

void render_ui_frame(App& app, AppWindow& w) {
  const base::ProfileSpan span("render_ui_frame");
  if (!app.gpu || !w.surface || w.size_unusable || w.device_index >= app.gpu->devices.size()) return;
  // A field that went away in some other way (a menu closed by its action,
  // a tab closed) takes the input method with it.
  {
    AppWindowHost window_host(app, w);
    ui::follow_text_owner(window_host.context());
  }
  WindowFrameHost host(app, w);
  ui::FrameRun run{.ui = w.ui,
                   .fonts = app.fonts,
                   .tab_context = app.tab_context,
                   .host = host,
                   .preview_memory = w.ui.preview_memory,
                   .drag_scroll_hold = w.drag_scroll_hold,
                   .evicted_textures = app.drain.evicted_textures,
                   .texture_notice_armed = app.texture_notice_armed,
                   .physical_width = w.width,
                   .physical_height = w.height,
                   .start = std::chrono::steady_clock::now()};
  {
    const base::ProfileSpan collect("collect_frame");
    ui::run_frame(run);
  }
  if (!run.drawn) return;
  const auto frame_start = run.start;
  app.bench.add_phase(kPreparePhase, frame_start, run.composing_from);
  const auto render_start = std::chrono::steady_clock::now();
  app.bench.add_phase(kCollectPhase, run.composing_from, render_start);
  // Presenting starts where the renderer hands the frame to the window
  // system; the benchmark times it apart from the drawing before it.
  gpu::WindowTarget target{*w.surface, w.setup.config, w.retry, w.occluded, [&app, render_start] {
                             const auto now = std::chrono::steady_clock::now();
                             app.bench.add_phase(kRenderPhase, render_start, now);
                             app.bench.mark_mid_frame(now);
                           },
                           &w.frame_history};
  auto outcome = run.renderer->render(std::move(*run.drawn), frame_settings(app, w, run.theme), target);
  if (!outcome) {
    base::exit_log("[gpu] frame: " + outcome.error().message);
    return;
  }
  if (run.show_fps) {
    const auto own_time = std::chrono::steady_clock::now() - frame_start - outcome->surface_wait;
    w.ui.frame.times.cpu_ms =
        std::max(0.0F, std::chrono::duration<float, std::milli>(own_time).count());
  }
  if (outcome->drawn) {
    const auto presented = std::chrono::steady_clock::now();
    w.ui.frame.times.last_frame_at = presented;
    w.ui.frame.times.last_frame_ms = elapsed_ms(frame_start, presented);
  }
  // An idle window sleeps until its next Age text change (or an event);
  // one with something still moving, or whose glyphs were re-rasterised
  // into a fresh atlas, draws again at once.
  w.redraw_at = outcome->next_repaint;
  // Textures dropped to stay within the budget are forgotten by every
  // window at the next drain.
  app.drain.evicted_textures.insert(app.drain.evicted_textures.end(), outcome->evicted_keys.begin(),
                                    outcome->evicted_keys.end());
  if (outcome->atlas_reset) {
    for (auto& other : app.windows) other->window->request_redraw();
  } else if (run.unsettled) {
    w.window->request_redraw();
  } else {
    // Asked before the next frame is: its request would count as work
    // still waiting.
    answer_draw_mark(w, std::chrono::steady_clock::now());
    if (run.ticking) w.window->request_redraw();
  }
}

}  // namespace quorin::app
