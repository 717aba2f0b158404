#pragma once

#include <cstdint>
#include <optional>

#include "term/pty_child.h"
#include "term/terminal_layout.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct Pane;

// The notice of a terminal that is not running, which restarts it when
// pressed; none while the terminal shows anything else.
std::optional<term::TerminalRect> terminal_restart_rect(const Pane& pane, const Rect& pane_rect);
// The scrollback bar's track and thumb; none without scrollback.
term::ScrollbarRects terminal_scrollbar_rect(const Pane& pane, const Rect& pane_rect);
// The selection point (absolute line, column boundary) under a window
// point; none outside the text area.
struct TerminalPoint {
  std::uint64_t line;
  std::uint16_t col;
};
std::optional<TerminalPoint> terminal_cell_at_pointer(const Pane& pane, const Rect& pane_rect, float x, float y);

// A primary press on a terminal tab's body (below the tab strip): restart
// from the notice (the shell's output wakes the window through `wake`), a
// scrollbar drag, or a new selection at the cell (both hold the pointer
// through `pointer_capture`). True when the window is to be drawn again.
bool terminal_pointer_pressed(DragCapture& pointer_capture, const term::PtyChild::WakeHook& wake, Pane& pane,
                              const Rect& pane_rect, float x, float y);

// Moves the scrollback view to the thumb's place under the pointer (at
// window y `pointer_y`); true when the view moved.
bool drag_terminal_scrollbar(Pane& pane, float grab_offset, const Rect& pane_rect, float pointer_y);
// Moves the selection's end to the cell under the pointer (a window
// point).
bool drag_terminal_selection(Pane& pane, const Rect& pane_rect, float pointer_x, float pointer_y);

}  // namespace quorin::ui
