#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The controls laid over a preview card: the button strip at its bottom
// right, the player bar across its bottom and the play button in the
// middle of a panel. Painting and pointer handling both use these, so a
// button is pressed exactly where it is drawn.

// Cards smaller than this on either side carry no button strip.
inline constexpr float kMinStripCard = 58.0F;

// Whether the point lies in the rectangle, edges included; an empty
// rectangle holds nothing.
bool rect_contains(const Rect& rect, float x, float y);

// Positions in the button strip, left to right.
enum class StripButton : std::uint8_t { ZoomOut = 0, ZoomIn = 1, RotateLeft = 2, RotateRight = 3, Handle = 4 };

// The strip's five 30 x 30 buttons, left to right, 44 px above the card's
// bottom; the handle's left edge 44 px inside the card's right edge, the
// gaps going left 12, 8, 12 and 8 px. The first four slide out of the
// handle as the strip is revealed.
std::array<Rect, 5> media_bar_layout(const Rect& card);

// Whether the point lies on the strip: the handle with 6 px around it and,
// while the reveal fraction is above 0.05, the whole row from 6 px left of
// the first button to 6 px right of the handle (6 px above and below).
// Never on a card smaller than 58 x 58.
bool media_bar_hit(const Rect& card, float x, float y, float reveal);

// The player bar of a card for the width of one time label; none when the
// card is too narrow (its parts would not fit in min(width - 24, 560)) or
// lower than 104 px.
struct PlayerBarLayout {
  Rect bar;
  Rect play;
  float elapsed_x = 0.0F;  // left of the elapsed-time label
  Rect seek;
  float total_x = 0.0F;  // left of the total-time label
  Rect mute;             // the speaker
  Rect volume;
  bool operator==(const PlayerBarLayout&) const = default;
};
std::optional<PlayerBarLayout> player_bar_layout(const Rect& card, float time_label_width);

// The round play button of a playable file without a player: 64 x 64,
// centred in the panel (its offset rounded).
Rect play_button_rect(const Rect& panel);

}  // namespace quorin::ui
