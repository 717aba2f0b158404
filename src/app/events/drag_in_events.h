#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "platform/window/window_event.h"

#include "app/app.h"
#include "ui/window/drag/drag_in.h"
#include "ui/window/drag/file_drop.h"
#include "ui/window/input/pane_press.h"

namespace quorin::app {

// A drop from another program begins: what an unfinished one left goes.
void drop_began(AppWindow& window);
// One item of a drop from another program, kept until the drop is whole
// (once, however often the drop lists it); an item that is not a local file
// is refused and logged.
void file_dropped(AppWindow& window, std::string_view item);
// The drop is whole: it is queued, with the pointer and the modifiers held
// now, for the drag-in user event. True when one was queued (the caller
// posts that event).
bool drop_completed(AppWindow& window, const platform::ev::DropComplete& done);

// The drag-in user event: every window lands its queued drops. Where a
// drop lands and what it does follow its point and modifiers; a refused
// drop is logged; "confirm" opens the drop confirmation menu; a copy, move
// or link becomes the window's pending drag-in, which the pump carries out.
void land_queued_drops(App& app);
// One drop of plain files landed in the window; true when anything changed.
bool land_drop(ui::UiState& ui, const ui::DroppedFiles& drop, const ui::PaneArea& area,
               const std::function<void(base::LogLevel, std::string)>& log);

// Starts a drop's copy or move as a paste job that wakes the window; a
// staging folder goes once the job has finished.
ui::StartDropPaste window_drop_paste(const AppWindow& window);

// The pump of the window, with the system's temporary directory and the
// window's waker.
bool pump_drag_in(AppWindow& window);

}  // namespace quorin::app
