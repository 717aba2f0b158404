/*
 * Works out when the window must wake by itself and carries out what is due then. The queries only
 * read and return a time or nothing, and the wake steps reuse them for their due check, so both
 * sides agree. A wake step also changes the state its query reads, so a deadline that was served
 * is not reported again and the loop does not spin on it.
 */
#include "ui/window/frame/ui_deadlines.h"

#include <algorithm>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/walks/waiting_walks.h"

namespace quorin::ui {
namespace {

std::optional<UiInstant> delayed_rename_due(const UiState& ui) {
  const auto& press = ui.pointer.delayed_folder_press;
  return press ? std::optional<UiInstant>(press->due) : std::nullopt;
}

// All three must hold: a tab that finished loading drops out even if its start is still set.
bool overlay_waits(const Tab& tab) {
  return tab.loading && tab.loading_start && tab.loading_overlay < kLoadingOverlayShown;
}

// Every pane's active tab, the folder picker's too.
template <typename State, typename Fn>
void for_active_tabs(State& ui, Fn&& fn) {
  // Generic over constness, so the reading queries and the step that raises overlays share one
  // walk. Panes without tabs are passed over, having no active tab to give.
  const auto active = [&](auto& pane) {
    if (!pane.tabs.empty()) fn(active_tab(pane));
  };
  walk_panes(ui.pane_root, active);
  // The picker's pane is not part of the pane tree, so the walk above does not reach it.
  if (ui.picker) active(ui.picker->pane);
}

}  // namespace

bool any_active_tab_loading(const UiState& ui) {
  bool loading = false;
  for_active_tabs(ui, [&](const Tab& tab) { loading |= tab.loading; });
  return loading;
}

std::optional<UiInstant> earliest_loading_deadline(const UiState& ui) {
  std::optional<UiInstant> earliest;
  for_active_tabs(ui, [&](const Tab& tab) {
    if (!overlay_waits(tab)) return;
    // Tabs that started at 10.0 s and 10.2 s are due at 10.5 and 10.7; the result is 10.5.
    const UiInstant due = *tab.loading_start + kLoadingOverlayDelay;
    if (!earliest || due < *earliest) earliest = due;
  });
  return earliest;
}

bool raise_loading_overlays(UiState& ui, UiInstant now) {
  const std::optional<UiInstant> due = earliest_loading_deadline(ui);
  if (!due || now < *due) return false;
  // Raises the later tabs along with the first: at 10.5 the tab due at 10.7 shows its overlay too,
  // which saves a second wake.
  for_active_tabs(ui, [](Tab& tab) {
    if (!overlay_waits(tab)) return;
    tab.loading_overlay = kLoadingOverlayShown;
    tab.loading_start.reset();
  });
  return true;
}

std::optional<UiInstant> tooltip_wake_time(const UiState& ui) {
  const auto& tip = ui.sidebar_tip;
  if (!tip || tip->flag != 0 || tip->appear >= kHoverTipShown) return std::nullopt;
  return tip->start + kHoverTipDelay;
}

bool reveal_waiting_tooltip(UiState& ui, UiInstant now) {
  const auto at = tooltip_wake_time(ui);
  if (!at || now < *at) return false;
  ui.sidebar_tip->appear = std::max(ui.sidebar_tip->appear, kHoverTipShown);
  return true;
}

std::optional<UiInstant> ui_wake_deadline(const UiState& ui) {
  std::optional<UiInstant> earliest;
  // Sources without a time are skipped rather than read as due now. `ui.sidebar` must be set, as
  // it is dereferenced without a check.
  for (const auto& at : {ui.frame.inbox.flush_again_at, tooltip_wake_time(ui), delayed_rename_due(ui),
                         filter_search_due(ui.sidebar->filter), earliest_loading_deadline(ui),
                         next_hover_wake(ui.pane_root)}) {
    if (at && (!earliest || *at < *earliest)) earliest = at;
  }
  return earliest;
}

}  // namespace quorin::ui
