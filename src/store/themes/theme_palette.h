#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "store/themes/theme_tokens.h"

namespace quorin::store {

// The positions of the palette entries painters read by role. Several
// positions hold the same derivation; each role has one name here.
enum class PaletteEntry : std::uint8_t {
  hover_tint = 0,         // black a=0x07 (light) / white a=0x09 (dark)
  accent_wash = 1,        // accent a=0x33 / 0x55
  accent_tint = 2,        // accent a=0x30 / 0x52
  accent_strong = 3,      // accent a=0x44 / 0x6A
  soft_accent = 4,        // accent a=0x24 / 0x3A
  text = 5,
  text_dim = 7,
  scrollbar_track = 8,    // black a=0x10 (light) / white a=0x08 (dark)
  scrollbar_thumb = 9,    // text_dim a=0xA0
  scrollbar_thumb_hover = 10,  // text_2 a=0xC0
  accent = 11,
  text_2 = 13,
  bg_float = 16,
  border = 17,
  on_accent_text = 21,    // text (light) / white (dark)
  drop_tint = 22,         // accent a=0x40
  bg_float_translucent = 23,
  bg_chrome = 28,
  bg_content = 29,
  folder_white = 32,      // the untinted folder icon colour
  folder_tint = 33,
  danger = 34,
  accent_a78 = 36,
  accent_a60 = 38,
  accent_acc = 45,        // accent a=0xCC
  accent_a80 = 56,
};

inline constexpr std::size_t kPaletteSize = 71;

// Every colour a painter uses, precomputed from one set of tokens.
struct ThemePalette {
  std::array<Color, kPaletteSize> entries{};
  bool is_light = false;

  Color operator[](std::size_t index) const { return entries[index]; }
  Color operator[](PaletteEntry entry) const { return entries[static_cast<std::size_t>(entry)]; }
};

ThemePalette derive_palette(const ThemeTokens& tokens);

// The palette of the active theme, for painters on the UI thread. A custom
// palette stays valid until the painter returns.
const ThemePalette& theme_palette();

// The colour folder icons are drawn in: folder_tint with flat folder icons,
// else untinted white.
Color folder_icon_tint();

// The custom palette built from the active custom tokens (built on first use).
const ThemePalette& custom_palette();
// Derives a palette from the active custom tokens and swaps it in.
void rebuild_custom_palette();

}  // namespace quorin::store
