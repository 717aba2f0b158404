#pragma once

#include <cstdint>
#include <string_view>


namespace quorin::ui {

// The keys of the page's switches among the palette's eased switches: a
// command's enabled switch by its id, and the editor's two switches.
std::uint64_t command_enabled_switch_key(std::string_view id);
std::uint64_t command_option_switch_key(std::uint8_t slot);

}  // namespace quorin::ui
