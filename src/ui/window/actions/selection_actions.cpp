#include "ui/window/actions/selection_actions.h"

#include <optional>
#include <string>
#include <utility>

#include "ui/window/actions/cursor_moves.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/selection_edits.h"
#include "ui/window/actions/selection_range.h"
#include "ui/window/actions/focused_tab_wrappers.h"
#include "ui/views/file_view/tab_cursor.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

using store::Action;

// The plain cursor move that matches a range extension, as the view makes
// it: in the columns view within the active column. True when it acted.
bool move_for_extension(UiState& ui, Action action, const CursorMoveGeometry& geometry, const LoadStarters& start) {
  switch (action) {
    case Action::ExtendSelectionUp: move_cursor_by_rows(ui, -1, geometry, start); return true;
    case Action::ExtendSelectionDown: move_cursor_by_rows(ui, 1, geometry, start); return true;
    case Action::ExtendSelectionPageUp: return move_cursor_by_page(ui, -1, geometry, start);
    case Action::ExtendSelectionPageDown: return move_cursor_by_page(ui, 1, geometry, start);
    case Action::ExtendSelectionFirst: return move_cursor_to_end(ui, false, geometry, start);
    default: return move_cursor_to_end(ui, true, geometry, start);
  }
}

// The cursor moves, the anchor (the cursor item when there was none) and
// the previous range end survive the move, and the range follows. True
// when the cursor moved or the selection changed.
bool extend_selection(UiState& ui, const ui::TabContext& ctx, Action action, const CursorMoveGeometry& geometry,
                      const LoadStarters& start) {
  Tab& tab = active_tab(focused_pane(ui));
  RangeState kept{.anchor = ui::anchor_or_focus(tab), .end = tab.range_end};
  const std::optional<std::string> cursor_before = tab.cursor;
  move_for_extension(ui, action, geometry, start);
  const bool moved = tab.cursor != cursor_before;
  restore_range_state(tab, std::move(kept));
  const bool selected = select_range_to_cursor(tab, ctx);
  return moved || selected;
}

}  // namespace

ActionEffect run_selection_action(UiState& ui, const ui::TabContext& ctx, store::Action action,
                                  const CursorMoveGeometry& geometry, const LoadStarters& start) {
  switch (action) {
    case Action::InvertSelection: invert_selection_in_focused_pane(window_panes(ui), ctx); return ActionEffect::Repaint;
    case Action::ToggleCheck: return repaint_if(toggle_cursor_selection(window_panes(ui), ctx));
    case Action::ExtendSelectionUp:
    case Action::ExtendSelectionDown: extend_selection(ui, ctx, action, geometry, start); return ActionEffect::Repaint;
    case Action::ExtendSelectionPageUp:
    case Action::ExtendSelectionPageDown:
    case Action::ExtendSelectionFirst:
    case Action::ExtendSelectionLast: return repaint_if(extend_selection(ui, ctx, action, geometry, start));
    default: return ActionEffect::NotHandled;
  }
}

}  // namespace quorin::ui
