#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/themes/theme_tokens.h"

namespace quorin::store {

inline constexpr std::string_view kThemeExchangeHeader = "[quorin theme v1]";

// The text a theme is shared as: the header, the ten editable tokens as
// "name = #rrggbb" lines and the light flag, each line ending in a line feed.
std::string theme_exchange_text(const ThemeTokens& tokens);

struct ImportedTheme {
  ThemeTokens tokens;
  std::size_t tokens_set = 0;  // distinct editable tokens the text gave
};

// Reads an exchange text over the base tokens; none when the text is too
// long, lacks the header or sets no token.
std::optional<ImportedTheme> import_theme_text(std::string_view text, const ThemeTokens& base);

// Whether two themes differ in their light flag or any of the fourteen
// colours.
bool tokens_differ(const ThemeTokens& a, const ThemeTokens& b);

}  // namespace quorin::store
