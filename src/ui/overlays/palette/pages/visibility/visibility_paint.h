#pragma once

#include <cstdint>
#include <string_view>

namespace quorin::ui {

// The keys of the Visibility page's switches among the palette's eased
// switches.
std::uint64_t visibility_preset_switch_key();
std::uint64_t storage_switch_key(std::string_view location);

}  // namespace quorin::ui
