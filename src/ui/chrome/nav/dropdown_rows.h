#pragma once

#include <cstddef>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/kit/lists/list_scrollbar.h"

namespace quorin::ui {

// The two drop-down lists of a pane's header: the back/forward history and
// the breadcrumb's folder list, with 22-px and 24-px rows, at most 12 shown.
inline constexpr float kHistoryRow = 22.0F;
inline constexpr float kFolderRow = 24.0F;
inline constexpr std::size_t kShownDropdownRows = 12;

// The scrollbars of the two lists.
std::optional<ListScrollbar> history_list_scrollbar(std::size_t rows, std::size_t first, const Rect& panel);
std::optional<ListScrollbar> folder_list_scrollbar(std::size_t count, std::size_t first, const Rect& panel);

// The rows a drop-down list shows: never past the last page.
struct ShownRows {
  std::size_t first = 0;
  std::size_t count = 0;
};
ShownRows folder_list_rows(std::size_t count, std::size_t stored_first);

}  // namespace quorin::ui
