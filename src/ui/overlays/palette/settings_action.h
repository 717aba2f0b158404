#pragma once

#include <cstdint>
#include <string>

#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// What one activation of a palette row does: a tag and, for some tags, a
// payload (an index, a sidebar section bit, or a path).
struct SettingsAction {
  std::uint8_t tag = 0;
  std::uint32_t index = 0;
  std::string path;
  bool operator==(const SettingsAction&) const = default;
};

// Tags with a meaning of their own beyond their row.
inline constexpr std::uint8_t kTagNothing = 0;
inline constexpr std::uint8_t kTagOpenPath = 50;
inline constexpr std::uint8_t kTagClosePalette = 51;
inline constexpr std::uint8_t kTagFolderSizeOption = 84;
inline constexpr std::uint8_t kTagSidebarSection = 80;

// The tag a settings row's id resolves to; 0 (nothing) for an id without one.
std::uint8_t setting_tag(std::uint8_t id);
// The tag opening a command group's page.
std::uint8_t group_page_tag(std::uint8_t group);
// The action of a settings row.
SettingsAction settings_row_action(std::uint8_t id, std::uint8_t extra);

// Resolves the selected row (and in path mode the typed path) into what
// activating it does. Clears the pending jump target first; a command entry
// sets it to its command.
SettingsAction resolve_settings_action(PaletteState& state);

}  // namespace quorin::ui
