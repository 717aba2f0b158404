#pragma once

#include <cstddef>
#include <cstdint>

namespace quorin::ui {

// The settings sub-pages, one open at a time over the palette's list. Their
// order is the order of the page table and of the palette's page slot.
enum class SettingsPage : std::uint8_t {
  appearance, keyboard_shortcuts, context_menu_order, vim_keys, view_configuration, columns, quick_bar,
  visibility, custom_commands, open_with, shell_extensions, preview_plugins, terms, setup, scheme_editor,
};
inline constexpr std::size_t kSettingsPageCount = 15;

}  // namespace quorin::ui
