/*
 * Turns presses and drags on a terminal tab into a shell restart, a scrolled view or a selection.
 * Each function takes the active tab's session and computes the layout afresh with
 * pane_terminal_layout, as the painter does, so hit tests match what is drawn. A press stores a
 * capture with the pane's id, and the two drag functions then carry on from the grab offset or the
 * selection it left behind. Their bool results tell whether anything visible changed.
 */
#include "ui/views/terminal/terminal_pointer.h"

#include <algorithm>
#include <cmath>

#include "ui/views/terminal/terminal_run.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/terminal/terminal_frame_step.h"
#include "ui/views/terminal/terminal_paint_cache.h"
#include "ui/views/terminal/terminal_painter.h"

namespace quorin::ui {

namespace {

// Null for a pane without tabs as well as for a tab that holds no terminal; active_tab is reached
// only when there is a tab.
TerminalSession* session_of(const Pane& pane) {
  if (pane.tabs.empty()) return nullptr;
  return active_tab(pane).terminal.get();
}

std::uint64_t scrollback_of(const term::TerminalGrid& g) { return g.lines.size() > g.rows ? g.lines.size() - g.rows : 0; }

}  // namespace

std::optional<term::TerminalRect> terminal_restart_rect(const Pane& pane, const Rect& pane_rect) {
  const TerminalSession* s = session_of(pane);
  // The paint cache is needed because the box is measured from its shaped labels.
  if (s == nullptr || !s->paint || !terminal_blank_and_idle(*s)) return std::nullopt;
  return terminal_notice_box(pane_terminal_layout(pane, pane_rect), *s->paint);
}

term::ScrollbarRects terminal_scrollbar_rect(const Pane& pane, const Rect& pane_rect) {
  const TerminalSession* s = session_of(pane);
  if (s == nullptr) return {};
  return term::scrollbar_rects(pane_terminal_layout(pane, pane_rect), s->grid.view_offset, scrollback_of(s->grid));
}

std::optional<TerminalPoint> terminal_cell_at_pointer(const Pane& pane, const Rect& pane_rect, float x, float y) {
  const TerminalSession* s = session_of(pane);
  if (s == nullptr) return std::nullopt;
  const term::TerminalGridLayout l = pane_terminal_layout(pane, pane_rect);
  const term::TerminalRect text{l.text_x, l.text_y, l.text_width, l.text_height};
  if (!text.contains(x, y)) return std::nullopt;
  const term::CellPoint cell = term::terminal_point_to_cell(l, x, y);
  return TerminalPoint{term::view_row_line_number(s->grid, cell.row), cell.col};
}

// The targets are tried in order: notice, scrollbar, then text. The first hit wins, so a press on
// the notice does not also begin a selection.
bool terminal_pointer_pressed(DragCapture& pointer_capture, const term::PtyChild::WakeHook& wake, Pane& pane,
                              const Rect& pane_rect, float x, float y) {
  TerminalSession* s = session_of(pane);
  if (s == nullptr) return false;
  if (const auto restart = terminal_restart_rect(pane, pane_rect)) {
    if (restart->contains(x, y)) {
      start_terminal(*s, wake, current_shell_environment());
      return true;
    }
  }
  const term::ScrollbarRects bar = terminal_scrollbar_rect(pane, pane_rect);
  if (bar.present && bar.track.contains(x, y)) {
    const bool on_thumb = y >= bar.thumb.y && y <= bar.thumb.y + bar.thumb.height;
    // A press beside the thumb grabs it at its middle, so the drag call below brings the thumb's
    // centre to the pointer as far as the track allows.
    const float grab = on_thumb ? y - bar.thumb.y : bar.thumb.height / 2;
    pointer_capture = capture::TerminalScrollbar{.pane_id = pane.id, .grab = grab};
    drag_terminal_scrollbar(pane, grab, pane_rect, y);
    return true;
  }
  const auto cell = terminal_cell_at_pointer(pane, pane_rect, x, y);
  if (!cell) return false;
  // Start and end are the same point, so the selection is empty until drag_terminal_selection
  // moves the end.
  s->selection = term::TerminalSelection{true, cell->line, cell->col, cell->line, cell->col, s->grid.screen_epoch};
  pointer_capture = capture::TerminalSelection{.pane_id = pane.id};
  return true;
}

bool drag_terminal_scrollbar(Pane& pane, float grab_offset, const Rect& pane_rect, float pointer_y) {
  TerminalSession* s = session_of(pane);
  if (s == nullptr) return false;
  const term::ScrollbarRects bar = terminal_scrollbar_rect(pane, pane_rect);
  if (!bar.present) return false;
  const float room = bar.track.height - bar.thumb.height;
  const float y = pointer_y;
  // With the track at y 100, 200 high, and a thumb of 40, room is 160; a pointer at 190 with grab
  // 10 gives 0.5. A thumb that fills the track leaves no room, and the check avoids the division.
  const float fraction = room > 0 ? std::clamp((y - grab_offset - bar.track.y) / room, 0.0F, 1.0F) : 0.0F;
  const auto max_offset = static_cast<double>(scrollback_of(s->grid));
  // view_offset counts lines up from the newest output, hence 1 - fraction: the top of the track
  // shows the oldest line. Half of 976 lines gives 488.
  const double target = std::clamp(std::round((1.0 - fraction) * max_offset), 0.0, max_offset);
  const auto current = static_cast<double>(s->grid.view_offset);
  if (target == current) return false;
  // The scroll call takes a difference, not a position; it is positive towards older lines.
  term::scroll_terminal_view(s->grid, static_cast<std::int32_t>(target - current));
  return true;
}

bool drag_terminal_selection(Pane& pane, const Rect& pane_rect, float pointer_x, float pointer_y) {
  TerminalSession* s = session_of(pane);
  if (s == nullptr || !s->selection.present) return false;
  const term::TerminalGridLayout l = pane_terminal_layout(pane, pane_rect);
  // Outside the text the end sticks to the nearest cell.
  const term::CellPoint cell = term::terminal_point_to_cell(l, pointer_x, pointer_y);
  const std::uint64_t line = term::view_row_line_number(s->grid, cell.row);
  // Movement within the same cell changes nothing, so no new frame is asked for.
  if (line == s->selection.end_line && cell.col == s->selection.end_col) return false;
  s->selection.end_line = line;
  s->selection.end_col = cell.col;
  return true;
}

}  // namespace quorin::ui
