/*
 * Routes one bound action to the code that carries it out and reports the outcome as an
 * ActionEffect. View mode, cancel and search mode actions are settled in the switch, where a bool
 * for "something changed" becomes the effect through repaint_if. The remaining actions pass along
 * a chain of runners until one takes them.
 */
#include "ui/window/actions/window_action_runner.h"

#include "store/settings/settings_table.h"
#include "ui/window/actions/cancel_or_clear_action.h"
#include "ui/window/actions/expand_collapse_actions.h"
#include "ui/window/actions/panel_toggle_actions.h"
#include "ui/window/actions/search_mode_action.h"
#include "ui/window/actions/selection_actions.h"
#include "ui/window/actions/view_mode_actions.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

using store::Action;

}  // namespace

ActionEffect run_window_action(UiState& ui, const ui::TabContext& ctx, store::Action action,
                               const CursorMoveGeometry& geometry,
                               const LoadStarters& starters) {
  switch (action) {
    case Action::CycleViewMode: return repaint_if(cycle_view_mode(ui, ui.focused_pane_id, 1));
    case Action::CycleViewModeBack: return repaint_if(cycle_view_mode(ui, ui.focused_pane_id, -1));
    case Action::CancelOrClear: return repaint_if(cancel_or_clear(ui, ctx));
    case Action::SearchModeGlob: return repaint_if(switch_search_mode(ui, ctx, fs::SearchMode::Wildcard));
    case Action::SearchModeRegex: return repaint_if(switch_search_mode(ui, ctx, fs::SearchMode::Regex));
    default: break;
  }
  // The order counts: a later runner is asked only while the earlier ones answered NotHandled, so
  // the first to take an action decides its effect. The last answer is returned as it is,
  // NotHandled included.
  ActionEffect effect = run_pane_action(ui, ctx, action, geometry, starters);
  if (effect == ActionEffect::NotHandled) effect = run_selection_action(ui, ctx, action, geometry, starters);
  if (effect == ActionEffect::NotHandled) effect = run_expand_collapse_action(ui, ctx, action, geometry, starters);
  if (effect == ActionEffect::NotHandled) effect = run_panel_toggle_action(ui, action);
  return effect;
}

}  // namespace quorin::ui
