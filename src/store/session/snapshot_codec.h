#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorin::store {

// The icons view's size for an icon size class (0 small .. 3 extra large)
// under the built-in icon size levels: the first level of each class.
inline std::uint16_t base_icon_size_for_class(std::uint8_t size_class) {
  constexpr std::array<std::uint16_t, 4> kSizes = {16, 32, 72, 152};
  return kSizes[size_class < kSizes.size() ? size_class : kSizes.size() - 1];
}

// What the snapshot text needs from the layers around the stores. Locations
// are defined by the listing layer, which sits above the stores, so the
// caller supplies the mapping between a location and the token that stands
// for it in a file; to the snapshot text a location is opaque bytes. Both
// location functions must be set.
struct SnapshotCodec {
  std::string (*location_token)(std::string_view location) = nullptr;
  std::string (*parse_location_token)(std::string_view token) = nullptr;
  // The size the "Z " line compares a tab's icon size with; the icon size
  // levels the user set, where the caller has them.
  std::uint16_t (*icon_size_for_class)(std::uint8_t size_class) = base_icon_size_for_class;
};

}  // namespace quorin::store
