#pragma once

// The quick bar run of config.ini: the style keys that differ from their
// defaults, one `quickbar_item` line per button when the buttons are not the
// built-in ones ("none" for an empty bar), and `favbar_root`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/quickbar/quick_bar.h"

namespace quorin::store {

// What the quick bar lines of one file said; a key that did not occur, or
// whose last value did not parse, is absent. The items are absent when no
// `quickbar_item` line with a value occurred.
struct QuickBarLines {
  std::optional<QuickBarLayout> layout;
  std::optional<QuickBarLabels> labels;
  std::optional<bool> tools;
  std::optional<bool> favorites;
  std::optional<std::uint8_t> tools_scale;
  std::optional<std::uint8_t> favorites_scale;
  std::optional<std::vector<QuickBarItem>> items;
  std::optional<std::uint32_t> favbar_root;
};

// Takes one line when `key` is a quick bar key (returning true).
bool read_quick_bar_line(QuickBarLines& lines, std::string_view key, std::string_view value);

// An item's text form ("sep", "spring", "action:" name, "cmd:" id,
// "bookmark:" path, "folder:" id) and back; a bookmark path is escaped.
std::string quick_bar_item_text(const QuickBarItem& item);
std::optional<QuickBarItem> parse_quick_bar_item(std::string_view text);

// The run for `settings`: a blank line, the comment and the lines that
// differ from the defaults; empty when everything is the default.
std::string quick_bar_section(const QuickBarSettings& settings);

// The record the lines describe: absent keys take their defaults, absent
// items the built-in buttons.
QuickBarSettings quick_bar_settings_from_lines(const QuickBarLines& lines);

}  // namespace quorin::store
