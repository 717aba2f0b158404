/*
 * Compares tag colors and turns them into opaque colors. A palette color holds only an index,
 * looked up in the dark or light table according to the current theme, while an rgb color carries
 * its own bytes.
 */
#include "store/settings/tag_color.h"

#include <algorithm>

#include "store/themes/theme_palette.h"

namespace quorin::store {
namespace {

constexpr std::array<std::uint32_t, 7> kDark = {0xcf6a6a, 0xcf8a52, 0xc1a54e, 0x5e9e6a, 0x5f8ecb, 0x9679bf, 0x8b8d98};
constexpr std::array<std::uint32_t, 7> kLight = {0xc25e62, 0xc07d44, 0xad9440, 0x4f8f60, 0x5079b5, 0x7c69a8, 0x75788a};

}  // namespace

bool TagColor::operator==(const TagColor& other) const {
  if (kind != other.kind) {
    return false;
  }
  switch (kind) {
    // Only the first byte counts for a palette color, so differing leftovers in the other bytes do
    // not make two colors unequal.
    case Kind::palette: return payload[0] == other.payload[0];
    case Kind::rgb: return payload == other.payload;
    case Kind::none: return true;
  }
  return true;
}

base::Color tag_palette_color(std::uint8_t index, bool light) {
  // An index past the end takes the last entry: 9 reads entry 6, in the dark table 0x8b8d98, which
  // splits into 0x8b, 0x8d and 0x98.
  const std::uint32_t rgb = (light ? kLight : kDark)[std::min<std::size_t>(index, 6)];
  return base::Color::from_bytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                 static_cast<std::uint8_t>(rgb), 0xFF);
}

std::optional<base::Color> tag_color_rgba(const TagColor& color) {
  switch (color.kind) {
    // The theme is read on each call, so a result kept across a theme switch goes stale.
    case TagColor::Kind::palette: return tag_palette_color(color.payload[0], theme_palette().is_light);
    case TagColor::Kind::rgb: return base::Color::from_bytes(color.payload[0], color.payload[1], color.payload[2], 0xFF);
    case TagColor::Kind::none: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace quorin::store
