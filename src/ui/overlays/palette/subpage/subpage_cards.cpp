/*
 * Groups the shown rows into runs and paints a card under each, with separators inside it.
 */
#include "ui/overlays/palette/subpage/subpage_cards.h"

#include "gpu/color.h"
#include "gpu/shapes.h"

namespace quorin::ui {

namespace {

// Rows past the end or without a group match nothing, so a card is never cut at the list's own
// ends.
bool same_group(const SubpageRows& list, std::size_t a, std::size_t b, RowGroupOf group_of) {
  if (a >= list.rows.size() || b >= list.rows.size()) return false;
  const auto ga = group_of(list.rows[a]);
  return ga && ga == group_of(list.rows[b]);
}

}  // namespace

void draw_subpage_cards(const PalettePainter& painter, const SubpageRows& list, std::size_t visible,
                        const Rect& panel, RowGroupOf group_of) {
  const std::size_t first = list.first_visible;
  const gpu::Color fill = painter.fade(painter.colors.field_bg);
  const gpu::Color border = painter.fade(painter.colors.border);
  std::size_t n = 0;
  while (n < visible) {
    const auto top = subpage_row_rect(list, n, panel);
    if (!top) break;
    // Ungrouped rows get no card: groups 1, 1, none, 2 give one card over the first two rows and
    // one over the last.
    if (!group_of(list.rows[first + n])) {
      ++n;
      continue;
    }
    std::size_t end = n + 1;
    while (end < visible && same_group(list, first + end - 1, first + end, group_of)) ++end;
    // Dereferenced unchecked, so `visible` must count only rows that have a rectangle.
    const auto last = subpage_row_rect(list, end - 1, panel);
    const float bottom = last->y + last->height;
    const Rect card{top->x, top->y, top->width, bottom - top->y};
    painter.list.rects.push_back(gpu::rect_instance(fill, card.x, card.y, card.width, card.height, 10));
    gpu::outline_into(border, painter.list.rects, card.x, card.y, card.width, card.height, 1, 10);
    // True only for the first shown row, since a later run begins where the group changes. The `>
    // 0` test keeps the index from wrapping.
    if (first + n > 0 && same_group(list, first + n - 1, first + n, group_of)) {
      draw_card_cut_band(painter.list.rects, card.y, card.x, card.width, fill, border);
    }
    if (same_group(list, first + end - 1, first + end, group_of)) {
      // Starts 10 px above the bottom, the height of the rounded corners it squares off.
      draw_card_cut_band(painter.list.rects, bottom - 10, card.x, card.width, fill, border);
    }
    for (std::size_t k = n + 1; k < end; ++k) painter.draw_row_separator(*subpage_row_rect(list, k, panel));
    n = end;
  }
}

}  // namespace quorin::ui
