#include "ui/window/input/window_focus.h"

#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/window/drag/begin_drag_out.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/window/input/input_method.h"

namespace quorin::ui {

void window_focus_lost(const WindowContext& w) {
  // With activity_auto_close on, the panel closes with the focus.
  if (activity_panel_focus_lost(w.ui.activity, w.ui.activity_panel_open)) w.host.repaint();
  // A file drag under way when the focus goes leaves as a drag to other
  // programs.
  if (!w.ui.picker && begin_drag_out(w.ui)) w.host.repaint();
  // A panel tab being dragged goes back where it was.
  if (abandon_panel_tab_drag(w.ui)) w.host.repaint();
  sync_ime_allowed(w);
}

}  // namespace quorin::ui
