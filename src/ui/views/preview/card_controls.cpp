/*
 * Places the controls of a preview card and tests points against them. The hit test takes its
 * buttons from media_bar_layout, the same source painting can use, so a change of spacing there
 * moves both. All results are computed from the card's rectangle alone, plus the label width for
 * the player bar.
 */
#include "ui/views/preview/card_controls.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

namespace {

constexpr float kButton = 30.0F;
constexpr float kStripInset = 14.0F;
constexpr float kStripSlack = 6.0F;
constexpr float kPlayButton = 64.0F;

bool strip_fits(const Rect& card) { return card.width >= kMinStripCard && card.height >= kMinStripCard; }

Rect grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

bool rect_contains(const Rect& rect, float x, float y) {
  return rect.width > 0 && rect.height > 0 && x >= rect.x && x <= rect.x + rect.width && y >= rect.y &&
         y <= rect.y + rect.height;
}

std::array<Rect, 5> media_bar_layout(const Rect& card) {
  const float top = card.y + card.height - kStripInset - kButton;
  // Gaps to the left of each button, from the handle leftwards.
  constexpr std::array<float, 4> kGaps{12.0F, 8.0F, 12.0F, 8.0F};
  std::array<Rect, 5> buttons{};
  float left = card.x + card.width - kStripInset - kButton;
  buttons[4] = {left, top, kButton, kButton};
  for (int i = 3; i >= 0; --i) {
    // On a 400 px wide card at x = 0 the handle starts at 356, and the others follow at 314, 276,
    // 234 and 196.
    left -= kGaps[static_cast<std::size_t>(3 - i)] + kButton;
    buttons[static_cast<std::size_t>(i)] = {left, top, kButton, kButton};
  }
  return buttons;
}

bool media_bar_hit(const Rect& card, float x, float y, float reveal) {
  if (!strip_fits(card)) return false;
  const std::array<Rect, 5> buttons = media_bar_layout(card);
  // The handle is tested before the reveal, because it answers even while the other buttons are
  // hidden.
  if (rect_contains(grown(buttons[4], kStripSlack), x, y)) return true;
  if (reveal <= 0.05F) return false;
  const Rect row{buttons[0].x, buttons[0].y, buttons[4].x + kButton - buttons[0].x, kButton};
  return rect_contains(grown(row, kStripSlack), x, y);
}

std::optional<PlayerBarLayout> player_bar_layout(const Rect& card, float t) {
  const float c = std::min(card.width - 24.0F, 560.0F);
  // The fixed parts take 242 px, 60 of them for the seek track. With t = 40 the bar needs 322 px,
  // so the card must be at least 346 wide; the track then runs from 112 to 172 on a card at x = 0.
  if (2 * t + 54 + 22 + 56 + 50 + 60 > c || card.height < 104.0F) return std::nullopt;
  const float bx = std::round(card.x + (card.width - c) / 2);
  const float by = std::round(card.y + card.height - 12 - 40);
  const float mid = by + 20;
  PlayerBarLayout bar;
  bar.bar = {bx, by, c, 40};
  bar.play = {bx + 14, std::round(mid - 13), 26, 26};
  bar.elapsed_x = bx + 50;
  bar.mute = {bx + c - 14 - 56 - 10 - 22, std::round(mid - 11), 22, 22};
  // Placed from the right end leftwards, while the elapsed label is placed from the left; the seek
  // track takes what remains between them.
  bar.total_x = bar.mute.x - 10 - t;
  const float seek_left = bx + 50 + t + 10;
  bar.seek = {seek_left, std::round(mid - 2), std::max(bar.total_x - 10 - seek_left, 0.0F), 4};
  bar.volume = {bx + c - 14 - 56, std::round(mid - 2), 56, 4};
  return bar;
}

Rect play_button_rect(const Rect& panel) {
  return {panel.x + std::round((panel.width - kPlayButton) * 0.5F), panel.y + std::round((panel.height - kPlayButton) * 0.5F),
          kPlayButton, kPlayButton};
}

}  // namespace quorin::ui
