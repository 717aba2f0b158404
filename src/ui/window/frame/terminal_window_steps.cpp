/*
 * Prepares the terminals of the laid-out panes in two passes: the first only looks for a terminal,
 * the second does the work.
 */
#include "ui/window/frame/terminal_window_steps.h"

#include "ui/views/file_view/pane.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/views/terminal/terminal_frame_step.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

bool prepare_terminal_panes(UiState& ui, const PaneLayout& layout, text::FontContext& fonts) {
  bool any = false;
  for (const PaneRect& r : layout.rects) {
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr) continue;
    for (const Tab& tab : pane->tabs) any = any || tab.terminal != nullptr;
  }
  // Background tabs count too, so only a window without a terminal in its laid-out panes skips the
  // cell measurement.
  if (!any) return false;
  measure_terminal_cell(fonts);
  bool more = false;
  for (const PaneRect& r : layout.rects) {
    Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr) continue;
    // `|=` still calls the step after an earlier pane asked for more; `||` would leave the later
    // panes unprepared.
    more |= prepare_terminal_pane(*pane, r.rect, fonts);
  }
  return more;
}

}  // namespace quorin::ui
