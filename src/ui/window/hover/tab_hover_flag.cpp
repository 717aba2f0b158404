/*
 * Visits each pane in one walk, so switching the flag on in one pane also switches it off in the
 * others; panes without tabs are skipped.
 */
#include "ui/window/hover/tab_hover_flag.h"

#include "base/assign_changed.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

bool set_tab_hover_flag(UiState& ui, bool on, std::uint32_t pane_id, ui::TabHoverFlag which) {
  bool changed = false;
  walk_panes(ui.pane_root, [&](Pane& pane) {
    if (pane.tabs.empty()) return;
    bool& flag = active_tab(pane).hover_marks.flags[static_cast<std::size_t>(which)];
    changed |= base::assign_changed(flag, on && pane.id == pane_id);
  });
  return changed;
}

}  // namespace quorin::ui
