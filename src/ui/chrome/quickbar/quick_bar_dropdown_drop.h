#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where files let go over the open folder drop-down of the quick bar land:
// a bookmark entry naming a folder on disk receives them (copied or moved
// like any drop on a folder); a sub-folder entry, or any other place of the
// list, has them pinned into its bookmark folder. None when the point is
// not on the open list. `mark` is what shows the target while dragging:
// the entry's row, or the whole list.
struct QuickBarDropDownDrop {
  std::optional<std::string> folder{};
  std::uint32_t bookmark_folder = 0;
  Rect mark{};
};
std::optional<QuickBarDropDownDrop> quick_bar_dropdown_drop_at(const QuickBar& bar, const QuickBarLayout& layout,
                                                               float window_width, float x, float y);

}  // namespace quorin::ui
