/*
 * Maps theme tokens to their names and struct fields, and holds the colours of the built-in
 * themes. Two tables in ThemeToken order do the mapping: one gives the member pointer through
 * which a colour is read or written, the other the name used for lookups. Built-in themes sit in a
 * third table, ordered by PaletteKind. All three are constant, so lookups share no changing state.
 */
#include "store/themes/theme_tokens.h"

namespace quorin::store {
namespace {

// Entry i must be the field of the ThemeToken with value i. A swapped pair would still compile,
// but would read and write the wrong colour.
constexpr std::array<Color ThemeTokens::*, kThemeTokenCount> kMembers = {
    &ThemeTokens::bg_window, &ThemeTokens::bg_chrome, &ThemeTokens::bg_content, &ThemeTokens::bg_float,
    &ThemeTokens::border,    &ThemeTokens::accent,    &ThemeTokens::selected,   &ThemeTokens::selected_hi,
    &ThemeTokens::text,      &ThemeTokens::text_2,    &ThemeTokens::text_dim,   &ThemeTokens::text_dir,
    &ThemeTokens::danger,    &ThemeTokens::folder_tint,
};

// Same order as kMembers, since a position found here is cast straight to a ThemeToken.
constexpr std::array<std::string_view, kThemeTokenCount> kNames = {
    "bg_window", "bg_chrome", "bg_content", "bg_float", "border",   "accent", "selected",
    "selected_hi", "text",    "text_2",     "text_dim", "text_dir", "danger", "folder_tint",
};

constexpr Color hex(std::uint32_t rrggbb) {
  // Each cast keeps the low byte after the shift: 0x61afef gives 0x61, then 0x61af cut to 0xaf,
  // then 0xef. Alpha is always opaque.
  return Color::from_bytes(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                           static_cast<std::uint8_t>(rrggbb), 0xFF);
}

// Built-in themes keep bg_window = bg_chrome, selected = selected_hi = accent
// and text_dir = text.
constexpr ThemeTokens builtin(bool light, std::uint32_t chrome, std::uint32_t content, std::uint32_t floating,
                              std::uint32_t border, std::uint32_t accent, std::uint32_t text, std::uint32_t text_2,
                              std::uint32_t text_dim, std::uint32_t danger, std::uint32_t folder) {
  // Designated initializers must follow the declaration order of ThemeTokens, so moving a field
  // there means moving it here.
  return ThemeTokens{.is_light = light,
                     .bg_window = hex(chrome),
                     .bg_chrome = hex(chrome),
                     .bg_content = hex(content),
                     .bg_float = hex(floating),
                     .border = hex(border),
                     .accent = hex(accent),
                     .selected = hex(accent),
                     .selected_hi = hex(accent),
                     .text = hex(text),
                     .text_2 = hex(text_2),
                     .text_dim = hex(text_dim),
                     .text_dir = hex(text),
                     .danger = hex(danger),
                     .folder_tint = hex(folder)};
}

// Rows follow the PaletteKind values: dark, light, dark2, gray, light2. The custom kind has no
// row, so a new built-in kind must be placed with its enum value in mind.
constexpr std::array<ThemeTokens, 5> kBuiltin = {
    builtin(false, 0x21252b, 0x282c34, 0x323842, 0x3e4451, 0x61afef, 0xdfe3ea, 0xabb2bf, 0x6b7280, 0xe06c75, 0xe5c07b),
    builtin(true, 0xe9ecf0, 0xf8f9fb, 0xffffff, 0xd5dae1, 0x3b7fd4, 0x1b2027, 0x545c68, 0x878f9b, 0xc9372c, 0x4f8fdc),
    builtin(false, 0x21222c, 0x282a36, 0x343746, 0x44475a, 0xbd93f9, 0xf2f2ec, 0xb6b8c8, 0x6272a4, 0xff5555, 0xffb86c),
    builtin(false, 0x1f1f1f, 0x262626, 0x303030, 0x3d3d3d, 0xa3a3a3, 0xe6e6e6, 0xababab, 0x737373, 0xd2706b, 0x9a9a9a),
    builtin(true, 0xeae4d9, 0xf8f4ec, 0xfffdf7, 0xdcd3c4, 0x3f8c86, 0x33302a, 0x6b6459, 0x98907f, 0xb3382f, 0xc08a3e),
};

// The result indexes the tables unchecked, so the token must be one of the fourteen enumerators.
std::size_t index_of(ThemeToken token) { return static_cast<std::size_t>(token); }

}  // namespace

std::string_view theme_token_name(ThemeToken token) { return kNames[index_of(token)]; }

// Names match exactly, including case; an unknown name gives nullopt.
std::optional<ThemeToken> theme_token_by_name(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      return static_cast<ThemeToken>(i);
    }
  }
  return std::nullopt;
}

// Searches the editable list rather than all names, so "selected" is found by theme_token_by_name
// but not here.
std::optional<ThemeToken> editable_theme_token_by_name(std::string_view name) {
  for (const ThemeToken token : kEditableThemeTokens) {
    if (theme_token_name(token) == name) {
      return token;
    }
  }
  return std::nullopt;
}

Color token_color(const ThemeTokens& tokens, ThemeToken token) { return tokens.*kMembers[index_of(token)]; }

void set_token_color(ThemeTokens& tokens, ThemeToken token, Color color) { tokens.*kMembers[index_of(token)] = color; }

const ThemeTokens& builtin_theme_tokens(PaletteKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  // Custom has value 5, equal to the table size, so it falls back to row 0, dark. The reference
  // points into the constant table and stays valid for the whole run.
  return kBuiltin[index < kBuiltin.size() ? index : 0];
}

}  // namespace quorin::store
