#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorin::ui {

// The action id of the Layouts-row menu's entry `index` (0..9).
std::optional<std::string_view> layout_menu_action_id(std::uint8_t index);
// The bookmark folder menu's entry `index` (0 new subfolder, 1 rename, 2 delete).
std::optional<std::string_view> bookmark_folder_menu_label(std::uint8_t index);
// The key of a tag tree action by index (0 new_child, 1 rename, 2 recolor, 3 delete).
std::optional<std::string_view> tree_action_key(std::uint8_t index);

}  // namespace quorin::ui
