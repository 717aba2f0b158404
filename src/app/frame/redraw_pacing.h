#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/app.h"
#include "base/clock.h"

namespace quorin::app {

// Draws one frame of a window (render_ui_frame outside tests).
using FrameDraw = std::function<void(App&, AppWindow&)>;

// What a redraw request is decided with: the time, the frame-rate cap in
// frames per second (none: uncapped) and how a frame is drawn.
struct RedrawInputs {
  const base::Clock& clock;
  std::optional<std::uint32_t> cap;
  FrameDraw draw;
};

// When a frame asked for at `now` may be drawn, if the cap holds it back:
// one period (a cap of 0 counts as 1 fps) after the last presented frame.
// None when it may be drawn now.
std::optional<Instant> capped_frame_due(std::optional<std::uint32_t> cap, std::optional<Instant> last_frame_at,
                                        Instant now);

// The window system asks for a frame: the cap may hold it back until
// `next_frame_due`; in a frames benchmark the scenario takes its step, the
// frame is timed, and the run asks for the next frame or quits once it has
// measured its frames.
void on_redraw_requested(App& app, AppWindow& window, const RedrawInputs& inputs);
void on_redraw_requested(App& app, AppWindow& window);

// The window became fully hidden or visible again. A hidden window drops
// its pending redraw retry; a window shown again draws at once, its retry
// interval back at 16 ms.
void on_occluded(App& app, AppWindow& window, bool hidden, const FrameDraw& draw);
void on_occluded(App& app, AppWindow& window, bool hidden);

}  // namespace quorin::app
