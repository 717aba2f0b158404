#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The folder peek's fan: three pictures from inside a hovered folder
// spread around its tile. Sizes and offsets are in units of the tile's
// side.

inline constexpr std::uint8_t kPeekStyleOff = 4;

// One card of the fan: its centre's offset from the tile's centre and its
// side.
struct PeekCard {
  float x = 0.0F;
  float y = 0.0F;
  float scale = 0.0F;
  bool operator==(const PeekCard&) const = default;
};

// Card 0 (left, the picture before), card 1 (right, the one after),
// card 2 (centre, the leading picture).
using PeekLayout = std::array<PeekCard, 3>;

// The folder_peek_style setting; a stored 5 or more reads as the first style.
std::uint8_t peek_style();

// The cards of a style; Off (4) has all three at zero.
PeekLayout peek_layout(std::uint8_t style);

enum class PeekAxis : std::uint8_t { X, Y };

// How far a style's cards reach beyond the tile on one axis.
float peek_overhang(std::uint8_t style, PeekAxis axis);

// Whether a tile of `size` logical pixels wants full-size pictures: its
// front picture (0.884 of the side) or, once spread, its largest card is
// over 320 device pixels. Also gives that side in device pixels.
struct FanImages {
  bool full = false;
  float device_px = 0.0F;
  bool operator==(const FanImages&) const = default;
};
FanImages fan_needs_full_images(std::uint8_t style, bool spread, float size);

// Whether card i of the fan is shown for a folder of `count` pictures:
// the centre one always, the right one from two, the left one from three.
bool fan_card_shown(std::size_t card, std::size_t count);

// The fan of a tile at (x, y, size) laid out: the style's cards drawn
// together closer where the room around the tile (bound width and height,
// either infinite where nothing limits) is smaller than they reach, then
// the whole fan moved so that no shown card comes closer than 6 px to the
// window's left or top edge, or else its right or bottom edge. Each card's
// square in window pixels.
struct PlacedFan {
  std::array<Rect, 3> cards{};
  float shift_x = 0.0F;
  float shift_y = 0.0F;
};
PlacedFan place_fan(std::uint8_t style, std::size_t count, const Rect& tile, float bound_width, float bound_height,
                    float window_width, float window_height);

}  // namespace quorin::ui
