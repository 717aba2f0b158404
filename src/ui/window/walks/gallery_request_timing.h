#pragma once

#include <cstddef>

namespace quorin::ui {

// A gallery whose glide is within this of its target shows its item.
inline constexpr float kGallerySettled = 0.02F;
// An icon grid showing at most this many items asks for their full
// pictures too (HD icon levels only).
inline constexpr std::size_t kLargeGridItems = 48;

}  // namespace quorin::ui
