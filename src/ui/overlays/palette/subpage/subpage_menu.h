#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// A drop-down a sub-page opens from a row's button (a plug-in's action
// menu, a shell entry's mode list): the row, the highlighted entry, the
// first one shown and how far it has opened.
struct SubpageMenu {
  std::size_t row = 0;
  std::size_t highlighted = 0;
  std::size_t first_visible = 0;
  float progress = 0;
  float velocity = 0;
};

// A row's drop-down button: `width` wide, 22 high, its right edge 14 px
// inside the row, centred in the row's first min(row height, 40) px.
Rect subpage_row_button(const Rect& row, float width);

// The pointer over an entry of the open drop-down highlights it; true when
// the highlight moved.
bool highlight_menu_entry(std::optional<SubpageMenu>& menu, std::uint64_t entry);

}  // namespace quorin::ui
