/*
 * Derives the full table of interface colours from a small set of theme tokens and hands out the
 * table in use. The built-in palettes are made together on first use and then kept for good; the
 * custom one sits in an atomic slot and is replaced as a whole whenever the custom tokens change.
 * theme_palette picks between the two by the active kind on every call. Code that changes the
 * active custom tokens has to call rebuild_custom_palette itself, as nothing here watches them.
 */
#include "store/themes/theme_palette.h"

#include <atomic>
#include <memory>

#include "store/themes/custom_themes.h"
#include "store/settings/settings_table.h"
#include "store/themes/theme_settings.h"

namespace quorin::store {
namespace {

constexpr Color kWhite{0xFFFFFFFFu};
constexpr Color kBlack{0xFF000000u};

// Each cast keeps the low byte after the shift: 0x2467b3 gives 0x24, 0x67 and 0xb3, always opaque.
constexpr Color rgb(std::uint32_t rrggbb) {
  return Color::from_bytes(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                           static_cast<std::uint8_t>(rrggbb), 0xFF);
}

// Entries 58..70: fixed colours, light then dark.
constexpr std::array<std::array<std::uint32_t, 2>, 13> kFixed = {{
    {0x2467b3, 0x7fb2e6},
    {0x4d8a38, 0xa3c98a},
    {0xa8650f, 0xe2a86b},
    {0x8544ad, 0xc39ad6},
    {0x187f74, 0x86c9c0},
    {0xb04a62, 0xe0949e},
    {0x4353b4, 0x96a2e0},
    {0x2467b3, 0x7fb2e6},
    {0x4d8a38, 0xa3c98a},
    {0xa8650f, 0xe2a86b},
    {0x8544ad, 0xb394d8},
    {0x6d7d64, 0x7d8f78},
    {0xb2332c, 0xd96c6c},
}};

}  // namespace

// Depends on nothing but the tokens, so the same function serves the built-in and the custom
// palettes. Most entries are a token as it is or with another alpha; the last thirteen do not
// depend on the token colours, only on the light flag.
ThemePalette derive_palette(const ThemeTokens& t) {
  const bool light = t.is_light;
  // Dark themes get the stronger overlay in every pair passed here. For the wash, 0x33 is 51 of
  // 255, or 20 percent, on light, and 0x55 is 85 of 255, or a third, on dark.
  const auto pick = [light](std::uint8_t light_alpha, std::uint8_t dark_alpha) { return light ? light_alpha : dark_alpha; };
  const Color a = t.accent;
  const Color wash = a.with_alpha(pick(0x33, 0x55));
  const Color tint = a.with_alpha(pick(0x30, 0x52));
  // Text on the accent colour: a light theme uses its own text colour, a dark one plain white
  // whatever its text token says.
  const Color on_accent = light ? t.text : kWhite;

  ThemePalette p;
  p.is_light = light;
  // The position in this list is the entry's index, and readers look entries up by PaletteEntry.
  // Inserting or dropping a line would shift all later colours and also run into the fixed block
  // that starts at 58, so the order has to match that enumeration.
  p.entries = {
      light ? kBlack.with_alpha(0x07) : kWhite.with_alpha(0x09),  // 0
      wash,                                                       // 1
      tint,                                                       // 2
      a.with_alpha(pick(0x44, 0x6A)),                             // 3
      a.with_alpha(pick(0x24, 0x3A)),                             // 4
      t.text,                                                     // 5
      t.text,                                                     // 6
      t.text_dim,                                                 // 7
      light ? kBlack.with_alpha(0x10) : kWhite.with_alpha(0x08),  // 8
      t.text_dim.with_alpha(0xA0),                                // 9
      t.text_2.with_alpha(0xC0),                                  // 10
      a,                                                          // 11
      wash,                                                       // 12
      t.text_2,                                                   // 13
      t.text_dim,                                                 // 14
      t.text,                                                     // 15
      t.bg_float,                                                 // 16
      t.border,                                                   // 17
      tint,                                                       // 18
      wash,                                                       // 19
      t.text_2,                                                   // 20
      on_accent,                                                  // 21
      a.with_alpha(0x40),                                         // 22
      t.bg_float.with_alpha(0xE6),                                // 23
      (light ? t.text : kWhite).with_alpha(0xD9),                 // 24
      a,                                                          // 25
      a,                                                          // 26
      on_accent,                                                  // 27
      t.bg_chrome,                                                // 28
      t.bg_content,                                               // 29
      t.bg_chrome,                                                // 30
      t.border,                                                   // 31
      kWhite,                                                     // 32
      t.folder_tint,                                              // 33
      t.danger,                                                   // 34
      a.with_alpha(pick(0x2A, 0x38)),                             // 35
      a.with_alpha(0x78),                                         // 36
      t.bg_chrome,                                                // 37
      a.with_alpha(0x60),                                         // 38
      a,                                                          // 39
      t.bg_chrome,                                                // 40
      t.border,                                                   // 41
      a,                                                          // 42
      a,                                                          // 43
      wash,                                                       // 44
      a.with_alpha(0xCC),                                         // 45
      t.text,                                                     // 46
      t.text_2,                                                   // 47
      t.text_dim,                                                 // 48
      on_accent,                                                  // 49
      t.text_2,                                                   // 50
      t.bg_content,                                               // 51
      t.border,                                                   // 52
      wash,                                                       // 53
      t.border,                                                   // 54
      t.text_2,                                                   // 55
      a.with_alpha(0x80),                                         // 56
      a,                                                          // 57
  };
  // Comes after the list above, because that assignment replaces the whole array and would wipe
  // these entries. Row 0 goes to entry 58 and row 12 to entry 70; column 0 is the light colour,
  // column 1 the dark one.
  for (std::size_t i = 0; i < kFixed.size(); ++i) {
    p.entries[58 + i] = rgb(kFixed[i][light ? 0 : 1]);
  }
  return p;
}

namespace {

// The custom palette is swapped as a whole; readers hold a reference only
// while they paint, and swaps happen on the UI thread between paints.
std::atomic<std::shared_ptr<const ThemePalette>>& custom_slot() {
  // Starts out empty, which custom_palette takes as "not built yet".
  static std::atomic<std::shared_ptr<const ThemePalette>> slot;
  return slot;
}

const ThemePalette& builtin_palette(PaletteKind kind) {
  // Filled once, on the first call, and not changed afterwards, so references to these palettes
  // stay valid, unlike those to the custom one. The loop relies on the built-in kinds having the
  // values 0 to 4.
  static const std::array<ThemePalette, 5> palettes = [] {
    std::array<ThemePalette, 5> all;
    for (std::size_t i = 0; i < all.size(); ++i) {
      all[i] = derive_palette(builtin_theme_tokens(static_cast<PaletteKind>(i)));
    }
    return all;
  }();
  const auto index = static_cast<std::size_t>(kind);
  // A kind outside that range falls back to the first palette instead of reading past the array.
  return palettes[index < palettes.size() ? index : 0];
}

}  // namespace

void rebuild_custom_palette() {
  // The new palette is complete before it is stored, so a reader loads either the old or the new
  // one, never a mixture. The tokens are read under the lock in custom_theme_tokens; a caller that
  // already held that lock would block here.
  custom_slot().store(std::make_shared<const ThemePalette>(derive_palette(custom_theme_tokens())));
}

const ThemePalette& custom_palette() {
  // Built on demand when no change of tokens has done so yet, or after reset_custom_palette has
  // emptied the slot.
  if (!custom_slot().load()) {
    rebuild_custom_palette();
  }
  // The slot keeps the palette alive until the next swap.
  return *custom_slot().load();
}

const ThemePalette& theme_palette() {
  // Asked anew on each call, so a switch of kind shows at the next lookup without any rebuild.
  const PaletteKind kind = active_palette_kind();
  return kind == PaletteKind::custom ? custom_palette() : builtin_palette(kind);
}

Color folder_icon_tint() {
  // Both choices come from the palette in use, so the flat tint follows the theme's folder_tint
  // token.
  return theme_palette()[flat_folder_icons() ? PaletteEntry::folder_tint : PaletteEntry::folder_white];
}

namespace detail {
// Frees the palette unless something else still shares it, so references from custom_palette must
// be gone by now. The next custom_palette call builds a new one from the tokens active then.
void reset_custom_palette() { custom_slot().store(nullptr); }
}  // namespace detail

}  // namespace quorin::store
