#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/color.h"
#include "store/themes/theme_settings.h"

namespace quorin::store {

using base::Color;

// The semantic colours a theme is made of; the palette is derived from them.
// bg_window, selected, selected_hi and text_dir are carried and compared but
// feed nothing.
struct ThemeTokens {
  bool is_light = false;
  Color bg_window;
  Color bg_chrome;
  Color bg_content;
  Color bg_float;
  Color border;
  Color accent;
  Color selected;
  Color selected_hi;
  Color text;
  Color text_2;
  Color text_dim;
  Color text_dir;
  Color danger;
  Color folder_tint;

  bool operator==(const ThemeTokens&) const = default;
};

// The fourteen colour tokens in their stored order.
enum class ThemeToken : std::uint8_t {
  bg_window,
  bg_chrome,
  bg_content,
  bg_float,
  border,
  accent,
  selected,
  selected_hi,
  text,
  text_2,
  text_dim,
  text_dir,
  danger,
  folder_tint,
};
inline constexpr std::size_t kThemeTokenCount = 14;

// The ten tokens a user edits, in the order the scheme editor, the exchange
// text and config.ini use.
inline constexpr std::array<ThemeToken, 10> kEditableThemeTokens = {
    ThemeToken::bg_chrome, ThemeToken::bg_content, ThemeToken::bg_float, ThemeToken::border,
    ThemeToken::accent,    ThemeToken::folder_tint, ThemeToken::text,    ThemeToken::text_2,
    ThemeToken::text_dim,  ThemeToken::danger,
};

std::string_view theme_token_name(ThemeToken token);
std::optional<ThemeToken> theme_token_by_name(std::string_view name);
// Only the ten editable names.
std::optional<ThemeToken> editable_theme_token_by_name(std::string_view name);

Color token_color(const ThemeTokens& tokens, ThemeToken token);
void set_token_color(ThemeTokens& tokens, ThemeToken token, Color color);

// The tokens of a built-in kind; `custom` gives those of `dark`, which is
// also what a custom theme starts from.
const ThemeTokens& builtin_theme_tokens(PaletteKind kind);

}  // namespace quorin::store
