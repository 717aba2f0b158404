/*
 * Holds the active theme, the theme chosen for the light and dark sides, and the last reported
 * desktop appearance, each in its own atomic. Loading goes through apply_theme_keys, while
 * follow_system_appearance turns the reported appearance into a side, the side into a kind, and
 * the kind into a set_theme call. Both activate a library entry before they switch to the custom
 * kind. No lock spans the values, so a reader on another thread may see one updated before the
 * next.
 */
#include "store/themes/theme_settings.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#include "store/themes/custom_themes.h"
#include "store/settings/settings_reset_detail.h"
#include "store/settings/settings_signals.h"

namespace quorin::store {
namespace {

constinit std::atomic<std::uint8_t> g_theme_id{0};
// Indexed by AppearanceSide: slot 0 (light) starts at id 1, the light theme, and slot 1 (dark) at
// id 0, the dark one.
constinit std::array<std::atomic<std::uint8_t>, 2> g_side_theme_id{1, 0};
constinit std::array<std::atomic<std::uint64_t>, 2> g_side_custom{0, 0};
constinit std::atomic<std::uint64_t> g_custom_active{0};
constinit std::atomic<std::uint8_t> g_appearance{0};

std::size_t side_index(AppearanceSide side) { return static_cast<std::size_t>(side); }

}  // namespace

// The ids differ from the enum's own values, so a cast cannot replace the switch: dark2 is 2 in
// the enum but 8 as an id.
std::uint8_t theme_id_of_kind(PaletteKind kind) {
  switch (kind) {
    case PaletteKind::dark: return 0;
    case PaletteKind::light: return 1;
    case PaletteKind::dark2: return 8;
    case PaletteKind::gray: return 9;
    case PaletteKind::light2: return 10;
    case PaletteKind::custom: return 7;
  }
  return 0;
}

// Must stay the inverse of theme_id_of_kind, or a stored kind would read back as a different one.
PaletteKind kind_of_theme_id(std::uint8_t id) {
  switch (id) {
    case 1: return PaletteKind::light;
    case 7: return PaletteKind::custom;
    case 8: return PaletteKind::dark2;
    case 9: return PaletteKind::gray;
    case 10: return PaletteKind::light2;
    default: return PaletteKind::dark;
  }
}

PaletteKind active_palette_kind() { return kind_of_theme_id(g_theme_id.load()); }

bool set_theme(PaletteKind kind) {
  const std::uint8_t id = theme_id_of_kind(kind);
  // The exchange stores and compares in one step, so of two threads setting the same new kind only
  // one bumps the generation.
  if (g_theme_id.exchange(id) == id) {
    return false;
  }
  bump_theme_generation();
  return true;
}

bool set_side_theme(AppearanceSide side, PaletteKind kind) {
  const std::uint8_t id = theme_id_of_kind(kind);
  return g_side_theme_id[side_index(side)].exchange(id) != id;
}

PaletteKind side_theme_kind(AppearanceSide side) { return kind_of_theme_id(g_side_theme_id[side_index(side)].load()); }

bool set_side_custom(AppearanceSide side, std::uint64_t index) {
  // An index past the end leaves the stored entry alone; with an empty library no index is
  // accepted.
  if (index >= custom_theme_count()) {
    return false;
  }
  return g_side_custom[side_index(side)].exchange(index) != index;
}

std::uint64_t side_custom(AppearanceSide side) {
  const std::size_t size = custom_theme_count();
  // The library may have shrunk since the index was stored: a stored 4 with three themes left
  // reads as 2. The size test comes first because size - 1 would wrap at zero.
  return size == 0 ? 0 : std::min<std::uint64_t>(g_side_custom[side_index(side)].load(), size - 1);
}

std::uint64_t theme_custom_active() { return g_custom_active.load(); }

void record_custom_theme_activated(std::uint64_t index) { g_custom_active.store(index); }

void set_system_appearance(SystemAppearance appearance) { g_appearance.store(static_cast<std::uint8_t>(appearance)); }

SystemAppearance system_appearance() {
  const std::uint8_t value = g_appearance.load();
  return value == 1 || value == 2 ? static_cast<SystemAppearance>(value) : SystemAppearance::unreported;
}

bool follow_system_appearance() {
  // Read once, so the test and the choice of side below use the same value.
  const SystemAppearance appearance = system_appearance();
  if (!theme_follow_system() || appearance == SystemAppearance::unreported) {
    return false;
  }
  const AppearanceSide side = appearance == SystemAppearance::light ? AppearanceSide::light : AppearanceSide::dark;
  PaletteKind kind = side_theme_kind(side);
  if (kind == PaletteKind::custom) {
    if (custom_theme_count() > 0) {
      // Both calls must run, so their results are kept apart instead of being joined by a
      // short-circuiting operator. set_theme alone reports false when one custom theme replaces
      // another.
      const bool activated = activate_custom_theme(side_custom(side));
      const bool switched = set_theme(PaletteKind::custom);
      return activated || switched;
    }
    kind = side == AppearanceSide::light ? PaletteKind::light : PaletteKind::dark;
  }
  return set_theme(kind);
}

void apply_theme_keys(const ThemeKeys& keys) {
  const bool have_library = custom_theme_count() > 0;
  const auto apply_side = [&](AppearanceSide side, const std::optional<PaletteKind>& kind) {
    // A custom side is taken only when the library already has an entry; otherwise the side keeps
    // its former kind.
    if (kind && (*kind != PaletteKind::custom || have_library)) {
      set_side_theme(side, *kind);
    }
  };
  apply_side(AppearanceSide::light, keys.theme_light);
  apply_side(AppearanceSide::dark, keys.theme_dark);
  if (keys.theme_light_custom) {
    set_side_custom(AppearanceSide::light, *keys.theme_light_custom);
  }
  if (keys.theme_dark_custom) {
    set_side_custom(AppearanceSide::dark, *keys.theme_dark_custom);
  }

  // A file that names no theme at all follows the system.
  theme_follow_system.set(keys.theme_follow_system.value_or(!keys.theme.has_value()));

  if (!keys.theme) {
    return;
  }
  if (*keys.theme == PaletteKind::custom) {
    ensure_custom_theme();
    // Runs after ensure_custom_theme because the count minus one would wrap on an empty library.
    // An index that is too large is clamped here, while the side entries above ignore one.
    activate_custom_theme(std::min<std::uint64_t>(keys.theme_custom_active.value_or(0), custom_theme_count() - 1));
  }
  set_theme(*keys.theme);
}

namespace detail {
void reset_theme_settings() {
  // Stored directly, not through set_theme, so this step bumps no generation.
  g_theme_id.store(0);
  g_side_theme_id[0].store(1);
  g_side_theme_id[1].store(0);
  g_side_custom[0].store(0);
  g_side_custom[1].store(0);
  g_custom_active.store(0);
  g_appearance.store(0);
  theme_follow_system.reset();
  reset_custom_themes();
  reset_custom_palette();
}
}  // namespace detail

}  // namespace quorin::store
