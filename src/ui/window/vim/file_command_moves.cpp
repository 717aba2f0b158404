/*
 * Works out cursor moves and pane focus as plain calculations, without touching the window state.
 * Callers get the page size from half_page_rows, pass it to cursor_command_moves and apply the
 * returned moves in order. neighbour_pane is independent of these and works on pane rectangles
 * alone.
 */
#include "ui/window/vim/file_command_moves.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

namespace {

constexpr std::int32_t kFarRows = 100000;

}  // namespace

std::int32_t half_page_rows(float list_height, float font_size, float spacing) {
  const float row = font_size + 8.0F * spacing;
  // With a list 600 high, font size 14 and spacing 1, a row is 22 and 27 rows fit, so half a page
  // is 13. A row height of zero or less counts as no fit, which ends as 1 row.
  const float fit = row > 0.0F ? std::floor(list_height / row) : 0.0F;
  const auto page = std::max<std::int32_t>(2, static_cast<std::int32_t>(std::clamp(fit, 0.0F, 1.0e6F)));
  return std::max<std::int32_t>(1, page / 2);
}

std::vector<std::int32_t> cursor_command_moves(store::FileCommand command, std::int32_t half_page) {
  namespace c = store::file_cmd;
  switch (command.command) {
    case c::CursorRows: return {command.count};
    case c::HalfPages: return {half_page * std::clamp(command.count, -9999, 9999)};
    case c::JumpTop: return {-kFarRows, -kFarRows};
    case c::JumpBottom: return {kFarRows, kFarRows};
    case c::JumpRow: {
      std::vector<std::int32_t> moves{-kFarRows, -kFarRows};
      // Row numbers start at 1, and the two moves up have already reached the top: row 5 needs 4
      // more rows down. Counts below 2 stay at the top.
      if (command.count >= 2) moves.push_back(std::min(command.count - 1, kFarRows));
      return moves;
    }
    default: return {};
  }
}

std::optional<std::uint32_t> neighbour_pane(const std::vector<PaneRect>& panes, std::uint32_t focused,
                                            std::uint8_t direction) {
  const auto from = std::ranges::find(panes, focused, &PaneRect::pane_id);
  if (from == panes.end()) return std::nullopt;
  const float fx = from->rect.x + from->rect.width / 2.0F;
  const float fy = from->rect.y + from->rect.height / 2.0F;
  std::optional<std::uint32_t> best;
  float best_score = 0.0F;
  for (const PaneRect& p : panes) {
    if (p.pane_id == focused) continue;
    const float dx = p.rect.x + p.rect.width / 2.0F - fx;
    const float dy = p.rect.y + p.rect.height / 2.0F - fy;
    const bool lies_that_way = (direction == 0 && dx < -1.0F) || (direction == 1 && dy > 1.0F) ||
                               (direction == 2 && dy < -1.0F) || (direction == 3 && dx > 1.0F);
    if (!lies_that_way) continue;
    const bool across_is_y = direction == 0 || direction == 3;
    // Going right, a pane at dx 300, dy 100 scores 500 and one at dx 400, dy 0 scores 400, so the
    // better aligned pane wins although it is farther along.
    const float score = across_is_y ? std::abs(dx) + 2.0F * std::abs(dy) : 2.0F * std::abs(dx) + std::abs(dy);
    // The strict comparison keeps the earlier pane when scores are equal.
    if (!best || score < best_score) {
      best = p.pane_id;
      best_score = score;
    }
  }
  return best;
}

}  // namespace quorin::ui
