#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorin::ui {

// The names under which the colour schemes are offered.

// "Dark 1", "Light 1", "Dark 2", "Gray", "Light 2" and "Custom" for palette
// kinds 0-5.
std::string palette_kind_name(std::uint8_t kind);
// A scheme's place among the schemes without "Follow System": a built-in
// kind's place in the display order (0 for a kind not in it), the custom
// kind 5 + the custom scheme's index.
std::size_t scheme_choice_position(std::uint8_t kind, std::size_t custom_index);
// The scheme drop-down's items: "Follow System", the built-in schemes in
// display order, every custom scheme by its display name, "New scheme…".
std::vector<std::string> scheme_choices();
// The schemes the light and dark sides can use: the same without the first
// and the last item.
std::vector<std::string> scheme_side_choices();

}  // namespace quorin::ui
