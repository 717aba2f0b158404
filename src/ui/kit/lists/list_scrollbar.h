#pragma once

#include <cstddef>
#include <optional>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// A small list's scroll state: its row count, how many rows it shows and
// the first one shown.
struct ScrolledList {
  std::size_t total = 0;
  std::size_t visible = 0;
  std::size_t first = 0;
};

// The scrollbar of a small list: its track and the thumb on it.
struct ListScrollbar {
  Rect track;
  Rect thumb;
};

// None when every row is visible. The track is 6 px wide, 3 px in from the
// rect's right edge, from 4 px below its top and as tall as the visible
// rows; the thumb is visible / total of it (at least 16 px, never taller
// than the track), placed by how far the list is scrolled.
std::optional<ListScrollbar> list_scrollbar(std::size_t total, std::size_t visible, std::size_t first,
                                            const Rect& rect, float row_height);

}  // namespace quorin::ui
