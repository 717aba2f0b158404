#pragma once

#include <cstdint>

namespace quorin::store {

// Where and how large a window was, in physical pixels: the outer top-left
// position and the inner size.
enum class GeometryKind : std::uint8_t {
  SizeOnly = 0,         // the window system did not tell the position
  PositionAndSize = 1,  //
  None = 2,             // minimised or without area: default size and place
};

struct WindowGeometry {
  GeometryKind kind = GeometryKind::None;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool maximised = false;
  bool operator==(const WindowGeometry&) const = default;
};

}  // namespace quorin::store
