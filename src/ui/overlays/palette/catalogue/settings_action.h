#pragma once

#include <cstdint>
#include <string>

#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui {

// What one activation of a palette row does: a tag and, for some tags, a
// payload (an index, a sidebar section bit, or a path).
struct SettingsAction {
  SettingsTag tag = SettingsTag::nothing;
  std::uint32_t index = 0;
  std::string path;
  bool operator==(const SettingsAction&) const = default;
};

// The tag a settings row's id resolves to; nothing for an id without one.
SettingsTag setting_tag(std::uint8_t id);
// The tag opening a command group's page.
SettingsTag group_page_tag(std::uint8_t group);
// The action of a settings row.
SettingsAction settings_row_action(std::uint8_t id, std::uint8_t extra);

// Resolves the selected row (and in path mode the typed path) into what
// activating it does. Clears the pending jump target first; a command entry
// sets it to its command.
SettingsAction resolve_settings_action(PaletteState& state);

}  // namespace quorin::ui
