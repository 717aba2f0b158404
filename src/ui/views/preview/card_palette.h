#pragma once

#include <cstddef>

#include "gpu/color.h"

namespace quorin::ui {

// The theme palette entries the preview cards, their bars and the info
// panel are painted in.
inline constexpr std::size_t kCardAccentStrong = 3;
inline constexpr std::size_t kCardText = 6;
inline constexpr std::size_t kCardTextDim = 7;
inline constexpr std::size_t kCardScrollThumb = 9;
inline constexpr std::size_t kCardValueText = 15;
inline constexpr std::size_t kCardPlaceholder = 29;
inline constexpr std::size_t kCardButtonRing = 31;
inline constexpr std::size_t kCardAtlasIcon = 32;
inline constexpr std::size_t kCardAccent = 43;
inline constexpr std::size_t kCardActiveFace = 44;
inline constexpr std::size_t kCardRule = 52;
inline constexpr std::size_t kCardDetailsRule = 54;
// Badges, the switcher's lit icon and the player bar draw in plain white.
inline constexpr gpu::Color kCardWhite{0xFFFFFFFFu};

}  // namespace quorin::ui
