/*
 * Writes a theme as plain text for sharing and reads such text back over a base theme. The reader
 * starts from a copy of the base and overwrites only what valid lines give, so missing or bad
 * lines keep the base values. A light flag alone is not enough for success: at least one editable
 * colour must be set.
 */
#include "store/themes/theme_exchange.h"

#include <bitset>

#include "base/text.h"
#include "store/themes/color_text.h"

namespace quorin::store {
namespace {

constexpr std::size_t kMaxExchangeBytes = 65536;

// Calls `each` with every line, split at line feeds and trimmed.
template <class F>
void for_each_trimmed_line(std::string_view text, F&& each) {
  std::size_t pos = 0;
  // The end position itself is included, so an empty text yields one empty line; the last line
  // moves pos to size + 1 and ends the loop.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    each(base::trim(text.substr(pos, end - pos)));
    pos = end + 1;
  }
}

}  // namespace

std::string theme_exchange_text(const ThemeTokens& tokens) {
  std::string out(kThemeExchangeHeader);
  out += '\n';
  for (const ThemeToken token : kEditableThemeTokens) {
    out += theme_token_name(token);
    out += " = ";
    out += color_hex(token_color(tokens, token));
    out += '\n';
  }
  out += "is_light = ";
  out += tokens.is_light ? "true" : "false";
  out += '\n';
  return out;
}

std::optional<ImportedTheme> import_theme_text(std::string_view text, const ThemeTokens& base) {
  if (text.size() > kMaxExchangeBytes) {
    return std::nullopt;
  }
  ImportedTheme result{base, 0};
  std::bitset<kThemeTokenCount> set;
  bool seen_header = false;
  bool refused = false;
  for_each_trimmed_line(text, [&](std::string_view line) {
    // The callback cannot stop the loop, so after a wrong header this flag makes it pass over the
    // remaining lines.
    if (line.empty() || refused) {
      return;
    }
    if (!seen_header) {
      // The first line that is not blank must be the header; text ahead of it refuses the whole
      // import.
      seen_header = line == kThemeExchangeHeader;
      refused = !seen_header;
      return;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      return;
    }
    const std::string_view key = base::trim(line.substr(0, eq));
    const std::string_view value = base::trim(line.substr(eq + 1));
    if (key == "is_light") {
      if (value == "true") {
        result.tokens.is_light = true;
      } else if (value == "false") {
        result.tokens.is_light = false;
      }
      return;
    }
    // Only editable tokens are looked up; the other colours come from the base.
    const std::optional<ThemeToken> token = editable_theme_token_by_name(key);
    const std::optional<Color> color = token ? parse_hex_color(value) : std::nullopt;
    if (!color) {
      return;
    }
    set_token_color(result.tokens, *token, *color);
    // A bit per token, so a token given twice counts once, while its last valid colour stands.
    set.set(static_cast<std::size_t>(*token));
  });
  if (!seen_header || set.none()) {
    return std::nullopt;
  }
  result.tokens_set = set.count();
  return result;
}

bool tokens_differ(const ThemeTokens& a, const ThemeTokens& b) { return !(a == b); }

}  // namespace quorin::store
