/*
 * Runs the keyboard's selection actions on the focused pane's active tab. An extension is a plain
 * cursor move followed by a range selection: the anchor and previous end are set aside, the cursor
 * moves, both are put back, and the range is drawn to the new cursor item. With the anchor on row
 * 2 and the cursor on row 4, extending down selects rows 2 to 5.
 */
#include "ui/actions/selection_actions.h"

#include <algorithm>

#include "ui/actions/cursor_actions.h"
#include "ui/panes/pane.h"
#include "ui/actions/selection_edits.h"
#include "ui/actions/selection_range.h"
#include "ui/tabs/focused_tab_wrappers.h"

namespace quorin::ui {

namespace {

using store::Action;

bool move_for_extension(fs::FileTab& tab, Action action, std::ptrdiff_t page) {
  switch (action) {
    case Action::ExtendSelectionUp: return move_cursor_by(tab, -1);
    case Action::ExtendSelectionDown: return move_cursor_by(tab, 1);
    case Action::ExtendSelectionPageUp: return move_cursor_by(tab, -page);
    case Action::ExtendSelectionPageDown: return move_cursor_by(tab, page);
    case Action::ExtendSelectionFirst: return move_cursor_to_end(tab, false);
    // ExtendSelectionLast lands here, so callers must pass nothing but the six extension actions.
    default: return move_cursor_to_end(tab, true);
  }
}

// The cursor moves, the anchor (the cursor item when there was none) and
// the previous range end survive the move, and the range follows. True
// when the cursor moved or the selection changed.
bool extend_selection(fs::FileTab& tab, const fs::TabContext& ctx, Action action, std::ptrdiff_t page) {
  // Read before the move, because afterwards the tab no longer holds them and the old range could
  // not be deselected.
  RangeState kept{.anchor = fs::anchor_or_focus(tab), .end = tab.range_end};
  const bool moved = move_for_extension(tab, action, page);
  restore_range_state(tab, std::move(kept));
  const bool selected = select_range_to_cursor(tab, ctx);
  // Both steps have run by now: at the list's edge the cursor may stay put while the selection
  // still changes.
  return moved || selected;
}

}  // namespace

ActionEffect run_selection_action(UiState& ui, const fs::TabContext& ctx, store::Action action,
                                  std::size_t page_rows) {
  fs::FileTab& tab = active_tab(focused_pane(ui));
  // At least one row, so a page action still moves when no row fits; signed, so it can be negated
  // for paging up.
  const auto page = static_cast<std::ptrdiff_t>(std::max<std::size_t>(page_rows, 1));
  switch (action) {
    case Action::InvertSelection: invert_selection_in_focused_pane(ui, ctx); return ActionEffect::Repaint;
    case Action::ToggleCheck: return repaint_if(toggle_cursor_selection(ui, ctx));
    case Action::ExtendSelectionUp:
    // Single steps repaint whatever the result, unlike the page, first and last extensions below.
    case Action::ExtendSelectionDown: extend_selection(tab, ctx, action, page); return ActionEffect::Repaint;
    case Action::ExtendSelectionPageUp:
    case Action::ExtendSelectionPageDown:
    case Action::ExtendSelectionFirst:
    case Action::ExtendSelectionLast: return repaint_if(extend_selection(tab, ctx, action, page));
    default: return ActionEffect::NotHandled;
  }
}

}  // namespace quorin::ui
