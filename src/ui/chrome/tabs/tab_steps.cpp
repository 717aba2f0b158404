/*
 * Steps the focused pane through its tabs, moves its active tab through history or up a folder,
 * and resets a pane to a single start page. The three folder moves share one helper, which reports
 * a navigation after a move that succeeded. Switching tabs makes no such report; it changes the
 * active index and closes the history drop-down.
 */
#include "ui/chrome/tabs/tab_steps.h"

#include <utility>
#include <vector>

#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/parent_folder.h"
#include "ui/views/file_view/drop_file_tab.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

void step_tab(const WindowPanes& panes, bool forward) {
  Pane& pane = focused_pane(panes);
  const std::size_t n = pane.tabs.size();
  if (n == 0) return;
  // The index is unsigned, so n is added before 1 is taken away: from tab 0 of 3, back gives (0 +
  // 3 - 1) % 3 = 2.
  pane.active = forward ? (pane.active + 1) % n : (pane.active + n - 1) % n;
  close_history_dropdown(pane);
}

// Runs a move of the focused pane's active tab; one that moved is a
// navigation of that pane.
template <class Move>
bool move_focused_tab(const WindowPanes& panes, const ui::TabContext& ctx, Move move) {
  const std::uint32_t pane_id = panes.focused_pane_id;
  Tab& tab = active_tab(focused_pane(panes));
  if (!move(tab)) return false;
  // A copy, so the location handed on does not depend on the tab staying where it is during the
  // call.
  const fs::Location location = tab.location;
  after_pane_navigated(panes, pane_id, location, ctx);
  return true;
}

}  // namespace

void next_tab(const WindowPanes& panes) { step_tab(panes, true); }
void prev_tab(const WindowPanes& panes) { step_tab(panes, false); }

bool go_back_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx) {
  return move_focused_tab(panes, ctx, [&](Tab& tab) { return tab_go_back(tab, ctx); });
}

bool go_forward_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx) {
  return move_focused_tab(panes, ctx, [&](Tab& tab) { return tab_go_forward(tab, ctx); });
}

bool go_up_in_focused_pane(const WindowPanes& panes, const ui::TabContext& ctx) {
  return move_focused_tab(panes, ctx, [&](Tab& tab) { return go_to_parent_folder(tab, ctx); });
}

void reset_pane_tabs(const WindowPanes& panes, std::uint32_t pane_id, const ui::TabContext& ctx) {
  Pane* pane = find_window_pane(panes, pane_id);
  if (pane == nullptr) return;
  // The pane's list is emptied before the old tabs are dropped, so no half-dropped tab can be
  // reached through the pane.
  std::vector<Tab> old = std::exchange(pane->tabs, {});
  for (Tab& tab : old) drop_file_tab(std::move(tab));
  pane->tabs.push_back(ui::file_tab_from_session(ctx, fs::welcome_location()));
  // The old index could lie past the end of a list that now holds one tab.
  pane->active = 0;
  pane->tab_strip_press = 0;
  close_history_dropdown(*pane);
}

}  // namespace quorin::ui
