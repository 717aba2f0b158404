#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/color.h"

namespace quorin::store {

// A tag's colour: one of the seven tag colours of the active theme, an
// explicit colour, or none.
struct TagColor {
  enum class Kind : std::uint8_t { palette = 0, rgb = 1, none = 2 };
  Kind kind = Kind::none;
  std::array<std::uint8_t, 3> payload{};  // palette index, or red, green, blue

  // Equal when the kinds and the payload bytes the kind uses are equal.
  bool operator==(const TagColor& other) const;
};

// The seven tag colours (Red, Orange, Yellow, Green, Blue, Purple, Gray) for
// a light or dark theme; an index above 6 gives Gray.
base::Color tag_palette_color(std::uint8_t index, bool light);

// The colour a tag is drawn in under the active theme, or none.
std::optional<base::Color> tag_color_rgba(const TagColor& color);

}  // namespace quorin::store
