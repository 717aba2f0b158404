#include "ui/window/actions/cancel_or_clear_action.h"

#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/window/drag/drag_cancel.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/preview/preview_selections.h"
#include "ui/window/find/find_bar_window.h"
#include "ui/window/actions/selection_edits.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

bool cancel_or_clear(UiState& ui, const ui::TabContext& ctx) {
  // A drag in progress ends alone; the selection it started from stays.
  if (cancel_drag(ui)) return true;
  if (ui.activity_panel_open) {
    close_activity_panel(ui.activity, ui.activity_panel_open);
    return true;
  }
  if (close_find_bar(ui)) return true;
  // Both kinds of preview selection are cleared, whichever was set.
  const bool text = clear_text_selections(ui.pane_root);
  if (clear_sheet_selections(ui.pane_root) || text) return true;
  return clear_selection(active_tab(focused_pane(ui)), ctx);
}

}  // namespace quorin::ui
