#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "gpu/frame_history.h"
#include "gpu/redraw_retry.h"
#include "gpu/surface.h"
#include "gpu/surface_format.h"
#include "platform/window/draw_probe.h"
#include "platform/window/event_loop.h"
#include "ui/window/drag/drag_in.h"
#include "ui/window/state/ui_state.h"

namespace quorin::app {

using Instant = std::chrono::steady_clock::time_point;

// One open window: its UI state, the window-system window, its GPU surface
// and the instants at which it wants the loop to wake.
struct AppWindow {
  ui::UiState ui;
  std::shared_ptr<platform::Window> window;
  // Under a window test only: answers its marks (declared after `window`,
  // so it goes first).
  std::unique_ptr<platform::DrawProbe> draw_probe;
  std::unique_ptr<gpu::Surface> surface;
  gpu::FrameHistory frame_history;  // kept between frames to draw only what changed
  gpu::SurfaceSetup setup;
  std::size_t device_index = 0;

  std::optional<Instant> watch_check_at;
  std::optional<Instant> redraw_at;
  std::optional<Instant> next_frame_at;
  // A requested frame held back by the frame-rate cap is due then.
  std::optional<Instant> next_frame_due;
  gpu::RedrawRetry retry;

  bool focused = false;
  bool hidden = true;
  bool occluded = false;
  bool size_unusable = false;
  bool maximize_on_show = false;
  bool close_requested = false;

  // The physical size of the surface.
  std::uint32_t width = 1;
  std::uint32_t height = 1;

  // The title the window shows, and the layout library's revision it was
  // made at.
  std::string title = "quorin";
  std::optional<std::uint64_t> title_revision;

  // Files dropped in from other programs, gathered until the drop is whole.
  ui::DragInShared drag_in_shared;
  // How long the list under a drag has been scrolling by itself, seconds.
  float drag_scroll_hold = 0.0F;
};

// Stores whether the window has the keyboard focus; a window whose flag
// changed is drawn again. True when it changed.
bool set_window_focused(AppWindow& window, bool focused);

// The earliest instant the window wants the loop to wake; none when it
// needs nothing.
std::optional<Instant> next_wake_deadline(const AppWindow& window);

// When the loop must wake without outside input: the earliest deadline of
// the visible windows (a hidden window wakes nothing); none to sleep until
// the next event.
std::optional<Instant> earliest_wake_deadline(std::span<const std::unique_ptr<AppWindow>> windows);

}  // namespace quorin::app
