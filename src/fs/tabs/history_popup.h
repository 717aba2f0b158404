#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// The rows shown at once by the back/forward drop-down.
inline constexpr std::size_t kHistoryPopupRows = 12;

// The model of a tab's back/forward drop-down: one row per history index,
// ascending, of which `visible` rows from `first` are shown.
struct HistoryPopup {
  std::vector<std::size_t> rows;
  std::size_t total = 0;
  std::size_t visible = 0;
  std::size_t first = 0;
};

// With `dedup`, each location keeps one row: the occurrence closest to the
// current entry (the later one on a tie).
HistoryPopup build_history_popup(const FileTab& tab, std::size_t scroll, bool dedup);

// The first shown row that brings `row` into view.
std::size_t history_popup_scroll_to(const HistoryPopup& popup, std::size_t row);

// The shown position of the row holding a history index; none when that row
// is not shown.
std::optional<std::size_t> history_popup_row_of(const HistoryPopup& popup, std::size_t history_index);

// The item of shown row i.
std::optional<std::size_t> visible_window_item(const HistoryPopup& popup, std::size_t i);

}  // namespace quorin::fs
