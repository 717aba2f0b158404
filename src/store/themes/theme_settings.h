#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "store/settings/scalar_setting.h"

namespace quorin::store {

// The kinds of palette a theme can use.
enum class PaletteKind : std::uint8_t { dark = 0, light = 1, dark2 = 2, gray = 3, light2 = 4, custom = 5 };

// The byte the settings hold for a kind (retired themes keep their old ids,
// which now read back as dark).
std::uint8_t theme_id_of_kind(PaletteKind kind);
PaletteKind kind_of_theme_id(std::uint8_t id);

// Active theme.
PaletteKind active_palette_kind();
// Stores the kind's id; bumps theme_generation when it changed.
bool set_theme(PaletteKind kind);

// Following the system appearance picks the theme of one side.
enum class AppearanceSide : std::uint8_t { light = 0, dark = 1 };
inline constinit FlagSetting theme_follow_system{true};
bool set_side_theme(AppearanceSide side, PaletteKind kind);
PaletteKind side_theme_kind(AppearanceSide side);
// The custom theme used for a side: stored only when below the library size;
// read back clamped to the library size minus one (0 for an empty library).
bool set_side_custom(AppearanceSide side, std::uint64_t index);
std::uint64_t side_custom(AppearanceSide side);
// The library entry last activated.
std::uint64_t theme_custom_active();

// Records the library entry last activated (the library's own bookkeeping).
void record_custom_theme_activated(std::uint64_t index);

// The light or dark appearance the window code read from the desktop.
enum class SystemAppearance : std::uint8_t { unreported = 0, light = 1, dark = 2 };
void set_system_appearance(SystemAppearance appearance);
SystemAppearance system_appearance();

// When following the system is on and the appearance is known, switches to
// that side's theme (activating its custom entry for a custom side; an empty
// library falls back to light or dark). Returns whether anything changed.
bool follow_system_appearance();

// What loading config.ini does with the theme keys, in this order: the side
// themes and their custom entries, the follow flag, then the active theme.
struct ThemeKeys {
  std::optional<PaletteKind> theme;
  std::optional<std::uint64_t> theme_custom_active;
  std::optional<bool> theme_follow_system;
  std::optional<PaletteKind> theme_light;
  std::optional<PaletteKind> theme_dark;
  std::optional<std::uint64_t> theme_light_custom;
  std::optional<std::uint64_t> theme_dark_custom;
};
void apply_theme_keys(const ThemeKeys& keys);

}  // namespace quorin::store
