/*
 * Connects the window's stored hover state to the platform: one function requests a redraw, the
 * other sets the pointer shape.
 */
#include "app/events/hover_refresh.h"

#include "app/frame/quick_bar_frame.h"
#include "app/frame/render_frame.h"
#include "app/events/text_input.h"
#include "platform/window/cursor.h"
#include "ui/window/hover/cursor_icon.h"
#include "ui/window/hover/update_hover.h"

namespace quorin::app {

void refresh_hover(AppWindow& w) {
  if (ui::update_hover(w.ui, window_pane_area(w), quick_bar_enable_word(w.ui))) w.window->request_redraw();
}

void refresh_cursor(AppWindow& w) {
  const ui::CursorIcon icon = ui::cursor_icon_for(w.ui, window_pane_area(w));
  // note_cursor_icon records the shape as it compares, so it must run even when nothing is shown.
  if (ui::note_cursor_icon(w.ui, icon)) platform::show_cursor_icon(icon);
}

}  // namespace quorin::app
