/*
 * Builds the scrollable window of history rows for a drop-down and converts between its
 * coordinates. popup.rows holds history indices; a row number counts into that vector, while a
 * shown position counts from popup.first. build_history_popup sets the window, and the other
 * functions only read it.
 */
#include "fs/tabs/history_popup.h"

#include <algorithm>
#include <map>

namespace quorin::fs {

namespace {

std::size_t distance(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

}  // namespace

HistoryPopup build_history_popup(const FileTab& tab, std::size_t scroll, bool dedup) {
  HistoryPopup popup;
  if (!dedup) {
    for (std::size_t i = 0; i < tab.history.size(); ++i) popup.rows.push_back(i);
  } else {
    std::map<std::string_view, std::size_t> row_of;
    for (std::size_t i = 0; i < tab.history.size(); ++i) {
      auto [it, fresh] = row_of.try_emplace(tab.history[i], popup.rows.size());
      if (fresh) {
        popup.rows.push_back(i);
        continue;
      }
      std::size_t& kept = popup.rows[it->second];
      // With history A, B, A, C and current index 1, A at 0 and at 2 are both one step away, so <=
      // keeps 2. The current entry has distance 0 and so always keeps its own row.
      if (distance(i, tab.history_index) <= distance(kept, tab.history_index)) kept = i;
    }
    // A later index may have taken over an earlier slot, as in 2, 1, 3 above, so ascending order
    // is restored here.
    std::sort(popup.rows.begin(), popup.rows.end());
  }
  popup.total = popup.rows.size();
  popup.visible = std::min(popup.total, kHistoryPopupRows);
  popup.first = std::min(popup.total > kHistoryPopupRows ? popup.total - kHistoryPopupRows : 0, scroll);
  return popup;
}

std::size_t history_popup_scroll_to(const HistoryPopup& popup, std::size_t row) {
  if (popup.rows.empty()) return 0;
  if (row < popup.first) return row;
  if (row < popup.first + popup.visible) return popup.first;
  const std::size_t max_first = popup.total > popup.visible ? popup.total - popup.visible : 0;
  // Row 15 with 12 visible of 20 gives 4, which makes it the last shown row.
  return std::min(max_first, row - popup.visible + 1);
}

std::optional<std::size_t> history_popup_row_of(const HistoryPopup& popup, std::size_t history_index) {
  const auto found = std::find(popup.rows.begin(), popup.rows.end(), history_index);
  if (found == popup.rows.end()) return std::nullopt;
  const auto row = static_cast<std::size_t>(found - popup.rows.begin());
  if (row < popup.first || row >= popup.first + popup.visible) return std::nullopt;
  return row - popup.first;
}

std::optional<std::size_t> visible_window_item(const HistoryPopup& popup, std::size_t i) {
  if (i >= popup.visible || popup.first + i >= popup.rows.size()) return std::nullopt;
  return popup.rows[popup.first + i];
}

}  // namespace quorin::fs
