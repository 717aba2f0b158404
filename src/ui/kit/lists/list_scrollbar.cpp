/*
 * Computes a small list's scrollbar from its row counts and rectangle.
 */
#include "ui/kit/lists/list_scrollbar.h"

#include <algorithm>

namespace quorin::ui {

std::optional<ListScrollbar> list_scrollbar(std::size_t total, std::size_t visible, std::size_t first,
                                            const Rect& rect, float row_height) {
  // Also catches an empty list, so the divisions below never divide by zero.
  if (visible >= total) return std::nullopt;
  const Rect track{rect.x + rect.width - 6.0F - 3.0F, rect.y + 4.0F, 6.0F, static_cast<float>(visible) * row_height};
  const float share = static_cast<float>(visible) / static_cast<float>(total);
  const float thumb_height = std::min(std::max(track.height * share, 16.0F), track.height);
  // With 100 rows, 10 visible and first 95, this gives 90: a 200 px track with a 20 px thumb then
  // puts it at 180, the very end.
  const std::size_t scrolled = std::min(first, total - visible);
  const float offset =
      (track.height - thumb_height) * static_cast<float>(scrolled) / static_cast<float>(total - visible);
  return ListScrollbar{.track = track, .thumb = Rect{track.x, track.y + offset, track.width, thumb_height}};
}

}  // namespace quorin::ui
