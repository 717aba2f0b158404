/*
 * Moves the highlight of a pane's history drop-down together with the scroll that shows it. Each
 * command builds the popup anew from the active tab, the stored scroll and the dedup setting, then
 * chooses a row in it. The pane stores the history index held by that row, not the row number, so
 * moving on first has to find the row again.
 */
#include "ui/chrome/window_panes/pane_history.h"

#include <algorithm>

#include "fs/tabs/history_popup.h"
#include "store/settings/settings_table.h"

namespace quorin::ui {

namespace {

fs::HistoryPopup popup_of(const Pane& pane) {
  return fs::build_history_popup(active_tab(pane), pane.history_scroll, store::nav_history_dedup());
}

// `row` is not checked here: callers must rule out an empty popup and keep the row within it.
void highlight_row(Pane& pane, const fs::HistoryPopup& popup, std::size_t row) {
  pane.history_highlight = popup.rows[row];
  pane.history_scroll = fs::history_popup_scroll_to(popup, row);
}

std::optional<std::size_t> row_holding(const fs::HistoryPopup& popup, std::size_t history_index) {
  const auto found = std::find(popup.rows.begin(), popup.rows.end(), history_index);
  if (found == popup.rows.end()) return std::nullopt;
  return static_cast<std::size_t>(found - popup.rows.begin());
}

}  // namespace

void history_jump(Pane& pane, int direction) {
  if (!pane.history_open) return;
  const fs::HistoryPopup popup = popup_of(pane);
  if (popup.rows.empty()) return;
  highlight_row(pane, popup, direction < 0 ? 0 : popup.rows.size() - 1);
}

void history_move(Pane& pane, int delta) {
  if (!pane.history_open) return;
  const fs::HistoryPopup popup = popup_of(pane);
  if (popup.rows.empty()) return;
  // Without a highlight, the move starts from the tab's current history entry.
  const std::size_t current = pane.history_highlight.value_or(active_tab(pane).history_index);
  const auto last = static_cast<long long>(popup.rows.size() - 1);
  const auto start = row_holding(popup, current);
  // If that entry has no row, delta counts from row 0. The sum is signed so that it can go below 0
  // before the clamp: in five rows, row 3 plus 4 gives 7 and ends at row 4, while row 0 minus 1
  // stays at 0.
  const long long target = start ? static_cast<long long>(*start) + delta : delta;
  highlight_row(pane, popup, static_cast<std::size_t>(std::clamp(target, 0LL, last)));
}

void history_highlight_row(Pane& pane, std::size_t row) {
  if (!pane.history_open) return;
  const fs::HistoryPopup popup = popup_of(pane);
  if (popup.rows.empty()) return;
  highlight_row(pane, popup, std::min(row, popup.rows.size() - 1));
}

void close_history_dropdown(Pane& pane) {
  pane.history_open = false;
  pane.history_highlight.reset();
  pane.history_scroll = 0;
}

// Does not look at `history_open`, so it also answers for a closed drop-down.
std::size_t history_scroll_for(const Pane& pane, std::size_t history_index) {
  fs::HistoryPopup popup = popup_of(pane);
  const auto row = row_holding(popup, history_index);
  return row ? fs::history_popup_scroll_to(popup, *row) : 0;
}

}  // namespace quorin::ui
