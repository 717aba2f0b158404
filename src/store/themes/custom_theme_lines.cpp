/*
 * Turns the custom theme lines of a configuration file into a theme library and back. Reading has
 * two stages: each line is first collected as optional fields, by theme number or as legacy, and
 * only when all are in does custom_themes_of lay them over default themes. This makes the result
 * independent of how legacy and numbered lines are mixed in the file.
 */
#include "store/themes/custom_theme_lines.h"

#include <charconv>

#include <fmt/format.h>

#include "store/themes/color_text.h"
#include "store/config/config_values.h"

namespace quorin::store {
namespace {

// The whole text must be a decimal number: "", "1x" and a value too large for size_t all give
// none.
std::optional<std::size_t> theme_number(std::string_view text) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// The light flag or a token colour; false when the line is unusable.
bool read_field(CustomThemeFields& fields, std::string_view field, std::string_view value) {
  if (field == "is_light") {
    const std::optional<bool> flag = parse_config_bool(value);
    if (flag) {
      fields.is_light = *flag;
    }
    return flag.has_value();
  }
  const std::optional<ThemeToken> token = theme_token_by_name(field);
  const std::optional<Color> color = token ? parse_hex_color(value) : std::nullopt;
  if (color) {
    fields.tokens[static_cast<std::size_t>(*token)] = *color;
  }
  return color.has_value();
}

void apply_fields(CustomTheme& theme, const CustomThemeFields& fields) {
  // An empty name leaves the default name in place.
  if (fields.name && !fields.name->empty()) {
    theme.name = *fields.name;
  }
  if (fields.is_light) {
    theme.tokens.is_light = *fields.is_light;
  }
  for (std::size_t i = 0; i < fields.tokens.size(); ++i) {
    if (fields.tokens[i]) {
      set_token_color(theme.tokens, static_cast<ThemeToken>(i), *fields.tokens[i]);
    }
  }
}

}  // namespace

void read_custom_theme_line(CustomThemeLines& lines, std::string_view rest, std::string_view value) {
  const std::size_t dot = rest.find('.');
  const std::optional<std::size_t> number =
      dot == std::string_view::npos ? std::nullopt : theme_number(rest.substr(0, dot));
  // A key without a number before its first dot is tried whole as a legacy field. Legacy lines
  // know no "name" field.
  if (!number) {
    lines.any |= read_field(lines.legacy, rest, value);
    return;
  }
  // Checked before the resize below, so a huge number in the file cannot make the vector grow past
  // kMaxCustomThemes.
  if (*number >= kMaxCustomThemes) {
    return;
  }
  // Work goes on in a copy, so an unusable line such as "5.is_light" with a bad value neither adds
  // themes 0 to 5 nor sets `any`.
  CustomThemeFields scratch = *number < lines.numbered.size() ? lines.numbered[*number] : CustomThemeFields{};
  const std::string_view field = rest.substr(dot + 1);
  if (field == "name") {
    scratch.name = std::string(value);
  } else if (!read_field(scratch, field, value)) {
    return;
  }
  if (*number >= lines.numbered.size()) {
    lines.numbered.resize(*number + 1);
  }
  lines.numbered[*number] = std::move(scratch);
  lines.any = true;
}

std::vector<CustomTheme> custom_themes_of(const CustomThemeLines& lines) {
  if (!lines.any) {
    return {};
  }
  // Legacy lines alone leave `numbered` empty but still describe theme 0, so there is at least one
  // theme.
  const std::size_t count = std::max<std::size_t>(lines.numbered.size(), 1);
  std::vector<CustomTheme> themes;
  themes.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    themes.push_back(CustomTheme{custom_theme_default_name(k), builtin_theme_tokens(PaletteKind::dark)});
  }
  // Legacy first: where both give the same field of theme 0, the numbered line wins.
  apply_fields(themes[0], lines.legacy);
  for (std::size_t k = 0; k < lines.numbered.size(); ++k) {
    apply_fields(themes[k], lines.numbered[k]);
  }
  return themes;
}

std::vector<std::pair<std::string, std::string>> custom_theme_config_lines(const std::vector<CustomTheme>& themes) {
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t k = 0; k < themes.size(); ++k) {
    const CustomTheme& theme = themes[k];
    // The name is numbered even for theme 0, since the reader takes no name from a line without a
    // number.
    out.emplace_back(fmt::format("{}{}.name", kCustomThemePrefix, k), theme.name);
    // Theme 0's colours go without a number, the form older files used.
    const std::string prefix = k == 0 ? std::string(kCustomThemePrefix) : fmt::format("{}{}.", kCustomThemePrefix, k);
    for (const ThemeToken token : kEditableThemeTokens) {
      out.emplace_back(prefix + std::string(theme_token_name(token)), color_hex(token_color(theme.tokens, token)));
    }
    out.emplace_back(prefix + "is_light", std::string(config_bool_text(theme.tokens.is_light)));
  }
  return out;
}

}  // namespace quorin::store
