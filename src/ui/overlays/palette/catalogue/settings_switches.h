#pragma once

#include "ui/overlays/palette/catalogue/settings_tag.h"
#include <cstdint>
#include <optional>

#include "store/settings/settings_table.h"

namespace quorin::ui {

// What a switch row does besides flipping its setting.
enum class ToggleEffect : std::uint8_t { none, rebuild_rows, vim_off, single_click_off, blank_press_off, rebuild_list };

// A switch row of the settings list: its action tag, its setting and its
// effect.
struct ToggleRow {
  SettingsTag tag;
  store::FlagSetting* setting;
  ToggleEffect effect;
};
// The switch row with the action tag; none for a tag without a switch.
const ToggleRow* find_toggle_row(SettingsTag tag);

// Whether the switch of a settings row is on; none for a row without one.
std::optional<bool> settings_switch_on(std::uint8_t id, std::uint8_t extra);

// The folder-size options by number (0 the main switch, then by drive
// kind); none past the last.
store::FlagSetting* folder_size_option(std::uint32_t index);
bool folder_size_option_on(std::uint32_t index);

// Shows or hides a sidebar section by its bit.
void toggle_sidebar_section(std::uint32_t bit);

}  // namespace quorin::ui
