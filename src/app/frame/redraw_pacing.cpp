/*
 * Decides whether a requested frame is drawn now or held back, and drives the frames benchmark
 * from one frame to the next. A held-back frame draws nothing and leaves its due time in the
 * window's next_frame_due.
 */
#include "app/frame/redraw_pacing.h"

#include <algorithm>
#include <chrono>

#include "app/app_command.h"
#include "app/bench/scenario_steps.h"
#include "app/frame/render_frame.h"
#include "store/settings/derived_settings.h"

namespace quorin::app {

namespace {

// The frame-rate cap would slow down what the benchmarks measure.
bool measuring_run(const App& app) { return app.options.frames_mode() || app.options.startup_bench(); }

}  // namespace

std::optional<Instant> capped_frame_due(std::optional<std::uint32_t> cap, std::optional<Instant> last_frame_at,
                                        Instant now) {
  if (!cap || !last_frame_at) return std::nullopt;
  // A cap of 60 gives a period of about 16.7 ms: after a frame at 100 ms, a request at 110 waits
  // until 116.7, and one at 117 is drawn at once. The lower bound of 1 avoids dividing by zero.
  const auto period = std::chrono::duration_cast<Instant::duration>(
      std::chrono::duration<double>(1.0 / std::max<std::uint32_t>(*cap, 1)));
  const Instant due = *last_frame_at + period;
  if (now < due) return due;
  return std::nullopt;
}

void on_redraw_requested(App& app, AppWindow& w, const RedrawInputs& inputs) {
  const bool frames_mode = app.options.frames_mode();
  if (!measuring_run(app)) {
    // Also clears an older due time once the frame may be drawn.
    w.next_frame_due = capped_frame_due(inputs.cap, w.ui.frame.times.last_frame_at, inputs.clock.now());
    if (w.next_frame_due) return;
  }
  if (frames_mode) {
    // The step runs before the timer starts, so its own work is not counted in the frame.
    step_scenario(app, w);
    app.bench.begin_frame(inputs.clock.now());
  }
  inputs.draw(app, w);
  if (!frames_mode) return;
  app.bench.end_frame(inputs.clock.now());
  const std::uint32_t target = app.options.bench_frames;
  if (app.bench.rows.size() >= target) {
    // Queued once: the frames after the target (already requested) do not
    // queue it again.
    if (app.bench.rows.size() == target) app.commands.emplace_back(cmd::QuitApp{});
  } else {
    w.window->request_redraw();
  }
}

void on_redraw_requested(App& app, AppWindow& w) {
  on_redraw_requested(app, w, {base::system_clock(), store::frame_rate_limit(), render_ui_frame});
}

void on_occluded(App& app, AppWindow& w, bool hidden, const FrameDraw& draw) {
  w.occluded = hidden;
  w.retry.deadline.reset();
  if (hidden) return;
  // Reset before drawing, so a present that fails in this very draw starts again from the shortest
  // wait. The draw is called directly and skips the frame-rate cap.
  w.retry.interval = gpu::kFirstRetry;
  draw(app, w);
}

void on_occluded(App& app, AppWindow& w, bool hidden) { on_occluded(app, w, hidden, render_ui_frame); }

}  // namespace quorin::app
