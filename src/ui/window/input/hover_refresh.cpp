/*
 * Brings the hover markers and the pointer shape in line with the window's current state, and
 * bothers the host only when one of them changed.
 */
#include "ui/window/input/hover_refresh.h"

#include "ui/window/input/action_table.h"
#include "ui/window/hover/cursor_icon.h"
#include "ui/window/hover/update_hover.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {

void refresh_hover(const WindowContext& w) {
  if (update_hover(w.ui, window_pane_area(w), enabled_actions(w.ui), w.tabs)) w.host.repaint();
}

void refresh_cursor(const WindowContext& w) {
  const CursorIcon icon = cursor_icon_for(w.ui, window_pane_area(w));
  // note_cursor_icon goes first and gates the host call.
  if (note_cursor_icon(w.ui, icon)) w.host.show_cursor_icon(icon);
}

}  // namespace quorin::ui
