/*
 * Moves the focused pane between its tabs, moves its active tab through history or to the parent
 * folder, and resets a pane to a single start page. The three navigation commands share
 * move_focused_tab, which reports to after_pane_navigated only when the tab really moved.
 */
#include "ui/tabs/tab_steps.h"

#include <utility>
#include <vector>

#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/parent_folder.h"
#include "ui/panes/drop_file_tab.h"
#include "ui/panes/pane.h"
#include "ui/panes/pane_history.h"
#include "ui/tabs/open_tabs.h"

namespace quorin::ui {

namespace {

void step_tab(UiState& ui, bool forward) {
  Pane& pane = focused_pane(ui);
  const std::size_t n = pane.tabs.size();
  if (n == 0) return;
  // Wraps at both ends. Adding n before taking 1 keeps the unsigned index from running below zero:
  // with 3 tabs, stepping back from 0 gives (0 + 3 - 1) % 3 = 2.
  pane.active = forward ? (pane.active + 1) % n : (pane.active + n - 1) % n;
  close_history_dropdown(pane);
}

// Runs a move of the focused pane's active tab; one that moved is a
// navigation of that pane.
template <class Move>
bool move_focused_tab(UiState& ui, const fs::TabContext& ctx, Move move) {
  const std::uint32_t pane_id = ui.focused_pane_id;
  fs::FileTab& tab = active_tab(focused_pane(ui));
  if (!move(tab)) return false;
  // A copy, so the location passed on does not depend on the tab staying where it is during the
  // call.
  const fs::Location location = tab.location;
  after_pane_navigated(ui, pane_id, location, ctx);
  return true;
}

}  // namespace

void next_tab(UiState& ui) { step_tab(ui, true); }
void prev_tab(UiState& ui) { step_tab(ui, false); }

bool go_back_in_focused_pane(UiState& ui, const fs::TabContext& ctx) {
  return move_focused_tab(ui, ctx, [&](fs::FileTab& tab) { return fs::tab_go_back(tab, ctx); });
}

bool go_forward_in_focused_pane(UiState& ui, const fs::TabContext& ctx) {
  return move_focused_tab(ui, ctx, [&](fs::FileTab& tab) { return fs::tab_go_forward(tab, ctx); });
}

bool go_up_in_focused_pane(UiState& ui, const fs::TabContext& ctx) {
  return move_focused_tab(ui, ctx, [&](fs::FileTab& tab) { return fs::go_to_parent_folder(tab, ctx); });
}

void reset_pane_tabs(UiState& ui, std::uint32_t pane_id, const fs::TabContext& ctx) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (pane == nullptr) return;
  // The pane's list is emptied before the old tabs are dropped; the start page pushed afterwards
  // makes active index 0 valid again.
  std::vector<fs::FileTab> old = std::exchange(pane->tabs, {});
  for (fs::FileTab& tab : old) drop_file_tab(std::move(tab));
  pane->tabs.push_back(fs::file_tab_from_session(ctx, fs::welcome_location()));
  pane->active = 0;
  pane->tab_strip_press = 0;
  close_history_dropdown(*pane);
}

}  // namespace quorin::ui
