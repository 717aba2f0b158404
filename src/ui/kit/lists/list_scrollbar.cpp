#include "ui/kit/lists/list_scrollbar.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/lists/list_steps.h"

namespace quorin::ui {

std::optional<ListScrollbar> list_scrollbar(std::size_t total, std::size_t visible, std::size_t first,
                                            const Rect& rect, float row_height) {
  if (visible >= total) return std::nullopt;
  const Rect track{rect.x + rect.width - 6.0F - 3.0F, rect.y + 4.0F, 6.0F, static_cast<float>(visible) * row_height};
  const float share = static_cast<float>(visible) / static_cast<float>(total);
  const float thumb_height = std::min(std::max(track.height * share, 16.0F), track.height);
  const std::size_t scrolled = std::min(first, total - visible);
  const float offset =
      (track.height - thumb_height) * static_cast<float>(scrolled) / static_cast<float>(total - visible);
  return ListScrollbar{.track = track, .thumb = Rect{track.x, track.y + offset, track.width, thumb_height}};
}

bool wheel_step_list(ScrolledList& list, float wheel_delta) {
  if (wheel_delta == 0.0F || std::isnan(wheel_delta)) return false;
  const std::size_t first = first_row_after(list.first, wheel_delta > 0.0F ? -1 : 1, list.total, list.visible);
  const bool changed = first != list.first;
  list.first = first;
  return changed;
}

bool point_in_scrollbar(const std::optional<ListScrollbar>& scrollbar, float x, float y) {
  if (!scrollbar) return false;
  const Rect& t = scrollbar->track;
  return x >= t.x && x < t.x + t.width && y >= t.y && y < t.y + t.height;
}

}  // namespace quorin::ui
