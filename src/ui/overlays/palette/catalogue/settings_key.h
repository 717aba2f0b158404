#pragma once

#include <cstdint>
#include <optional>

namespace quorin::ui {

// Names one row of the settings catalogue: its id and, for the ids that
// stand for several rows, the extra telling them apart.
struct SettingsKey {
  std::uint8_t id = 0;
  std::uint8_t extra = 0;
};

inline constexpr std::uint8_t kNoSettingsKeyId = 255;

// Ids equal; the extras count for ids 0 (section headers), 74 (the sidebar
// section rows) and 93 (command entries, whose extra is their command).
inline bool settings_key_eq(SettingsKey a, SettingsKey b) {
  if (a.id != b.id) return false;
  return (a.id == 0 || a.id == 74 || a.id == 93) ? a.extra == b.extra : true;
}

}  // namespace quorin::ui
