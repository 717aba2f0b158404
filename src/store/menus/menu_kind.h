#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorin::store {

// The menus whose items the user may reorder, hide and give accelerator
// keys; the name of each ends its config.ini keys ("menu_order_files").
enum class MenuKind : std::uint8_t {
  files = 0,
  background = 1,
  sidebar_tag = 2,
  sidebar_layout = 3,
  sidebar_bookmark = 4,
  none = 255,
};

inline constexpr std::size_t kMenuKindCount = 5;

inline constexpr std::array<std::string_view, kMenuKindCount> kMenuKindNames = {
    "files", "background", "sidebar_tag", "sidebar_layout", "sidebar_bookmark"};

}  // namespace quorin::store
