#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/app.h"
#include "platform/window/event_loop.h"
#include "store/session/window_geometry.h"

namespace quorin::app {

using ScreenPoint = std::pair<std::int32_t, std::int32_t>;

// Where a window made for a torn-off tab goes, at the inner size of the
// window the tab left (each side at least 1), never maximised: its top-left
// corner 80 px left of and 18 px above the pointer (times the UI scale,
// rounded half away from zero), so that the tab lands under the pointer;
// without a pointer position 40 px right of and below the source window's
// corner; where nothing is known, at the window system's choice.
store::WindowGeometry tear_off_geometry(std::optional<ScreenPoint> pointer, double ui_scale,
                                        std::pair<std::uint32_t, std::uint32_t> source_inner,
                                        std::optional<ScreenPoint> source_outer);

// The window that holds the screen point: `first` is tried first, then
// every window in list order. A window whose closing is queued holds
// nothing.
std::optional<std::size_t> window_at_screen_point(const App& app, std::int32_t x, std::int32_t y, std::size_t first);

// Stores the window's drag-out hint, redrawing it when the hint changed.
void set_drag_out_hint(App& app, std::size_t window, bool on);

// Clears what a tab dragged from another window shows in every window but
// `leave_alone`, redrawing each that showed something.
void clear_drag_hover_all(App& app, std::optional<std::size_t> leave_alone);

// After each event of window `source`: a tab it let go outside itself moves
// into the window under the pointer, or into a window of its own (the
// source closes when that was its last tab); a tab still dragged shows its
// label in the window under the pointer and the drag-out hint in its own.
// The pointer stays held while a tab drag runs.
void follow_tab_drag(App& app, platform::EventLoop& loop, std::size_t source);

}  // namespace quorin::app
