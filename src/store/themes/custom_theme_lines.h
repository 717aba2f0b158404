#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/themes/custom_themes.h"

namespace quorin::store {

inline constexpr std::string_view kCustomThemePrefix = "custom_theme.";

// What the "custom_theme." lines of config.ini said about one theme.
struct CustomThemeFields {
  std::optional<std::string> name;
  std::optional<bool> is_light;
  std::array<std::optional<Color>, kThemeTokenCount> tokens{};
};

// All custom theme lines of one file: the legacy lines without a number
// (which describe theme 0) and the numbered lines by theme number.
struct CustomThemeLines {
  bool any = false;
  CustomThemeFields legacy;
  std::vector<CustomThemeFields> numbered;
};

// Reads one line; `rest` is the key after "custom_theme.". Lines it cannot
// use are ignored.
void read_custom_theme_line(CustomThemeLines& lines, std::string_view rest, std::string_view value);

// The library the lines describe: as many themes as the highest number seen
// plus one, each starting from the dark tokens and its default name. Empty
// when no line was read.
std::vector<CustomTheme> custom_themes_of(const CustomThemeLines& lines);

// The key and value of every line the library is written as.
std::vector<std::pair<std::string, std::string>> custom_theme_config_lines(const std::vector<CustomTheme>& themes);

}  // namespace quorin::store
