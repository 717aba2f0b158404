/*
 * Translates the quick bar settings to and from configuration lines. Reading has two stages:
 * read_quick_bar_line collects lines into a record of optionals, and quick_bar_settings_from_lines
 * then fills the gaps with defaults. Writing puts out only what differs from the defaults, so an
 * absent line and a default value mean the same. Items take one line each, in bar order.
 */
#include "store/quickbar/quick_bar_lines.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/config/key_value_line.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

constexpr std::string_view kQuickBarComment = "# 快捷栏（quickbar_* / favbar_root；行序即栏上顺序，旧版本忽略后丢弃）";

// A name's position is the numeric value of its enumerator. Both enum_named and quick_bar_section
// rely on this, so names and enumerators must keep the same order.
constexpr std::array<std::string_view, 3> kLayoutNames = {"off", "merged", "split"};
constexpr std::array<std::string_view, 3> kLabelNames = {"icon", "icon_text", "text"};

template <class Enum, std::size_t N>
std::optional<Enum> enum_named(const std::array<std::string_view, N>& names, std::string_view text) {
  const auto it = std::ranges::find(names, text);
  if (it == names.end()) return std::nullopt;
  return static_cast<Enum>(it - names.begin());
}

// Compares text instead of parsing a number, so only the exact spelling matches: "125" gives step
// 3, while "0125", "125%" and "110" give none.
std::optional<std::uint8_t> scale_step(std::string_view text) {
  for (std::size_t i = 0; i < kQuickBarScales.size(); ++i) {
    if (text == fmt::format("{}", kQuickBarScales[i])) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

std::string scale_text(std::uint8_t step) {
  // A step past the end is clamped to the last one, so step 9 is written as 150 instead of reading
  // beyond the array.
  return fmt::format("{}", kQuickBarScales[std::min<std::size_t>(step, kQuickBarScales.size() - 1)]);
}

// The trimmed text after `prefix`, when `text` begins with it.
std::optional<std::string_view> after_prefix(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return std::nullopt;
  return trim_white_space(text.substr(prefix.size()));
}

}  // namespace

std::string quick_bar_item_text(const QuickBarItem& item) {
  // std::visit needs an overload for every alternative, so an item kind added without one stops
  // the build. parse_quick_bar_item has no such check and must be extended by hand.
  struct Text {
    std::string operator()(Action a) const { return fmt::format("action:{}", action_name(a)); }
    std::string operator()(const QuickBarCommand& c) const { return "cmd:" + c.id; }
    // Only the path is escaped, and parse_quick_bar_item reverses it; a command id is written as
    // it stands.
    std::string operator()(const QuickBarBookmark& b) const { return "bookmark:" + escape_field(b.path); }
    std::string operator()(const QuickBarFolder& f) const { return fmt::format("folder:{}", f.id); }
    std::string operator()(const QuickBarSeparator&) const { return "sep"; }
    std::string operator()(const QuickBarSpring&) const { return "spring"; }
  };
  return std::visit(Text{}, item);
}

std::optional<QuickBarItem> parse_quick_bar_item(std::string_view text) {
  text = trim_white_space(text);
  if (text == "sep") return QuickBarSeparator{};
  if (text == "spring") return QuickBarSpring{};
  if (const auto name = after_prefix(text, "action:")) {
    if (const auto action = action_by_name(*name)) return *action;
    return std::nullopt;
  }
  // An empty id or path matches none of the later tests either and ends as no item.
  if (const auto id = after_prefix(text, "cmd:"); id && !id->empty()) return QuickBarCommand{std::string(*id)};
  if (const auto path = after_prefix(text, "bookmark:"); path && !path->empty()) {
    return QuickBarBookmark{unescape_field(*path)};
  }
  if (const auto id = after_prefix(text, "folder:")) {
    const auto folder = parse_config_unsigned<std::uint32_t>(*id);
    // Id 0 is refused: "folder:7" gives folder 7, "folder:0" gives no item.
    if (folder && *folder != 0) return QuickBarFolder{*folder};
  }
  return std::nullopt;
}

// The result tells whether the key belongs to the quick bar, not whether its value was good. For
// the keys with a single value the last line wins, and a bad value there clears what an earlier
// line had set.
bool read_quick_bar_line(QuickBarLines& lines, std::string_view key, std::string_view value) {
  if (key == "quickbar_layout") {
    lines.layout = enum_named<QuickBarLayout>(kLayoutNames, value);
  } else if (key == "quickbar_labels") {
    lines.labels = enum_named<QuickBarLabels>(kLabelNames, value);
  } else if (key == "quickbar_tools") {
    lines.tools = parse_config_bool(value);
  } else if (key == "quickbar_favorites") {
    lines.favorites = parse_config_bool(value);
  } else if (key == "quickbar_tools_scale") {
    lines.tools_scale = scale_step(value);
  } else if (key == "quickbar_favorites_scale") {
    lines.favorites_scale = scale_step(value);
  } else if (key == "quickbar_item") {
    if (value.empty()) return true;
    // The list exists from the first non-empty item line on, even if that line is "none" or does
    // not parse. This tells an empty bar from a file without item lines, which gets the default
    // items.
    if (!lines.items) lines.items.emplace();
    // Adds nothing, but does not clear items read from earlier lines either.
    if (value == "none") return true;
    if (auto item = parse_quick_bar_item(value)) lines.items->push_back(std::move(*item));
  } else if (key == "favbar_root") {
    const auto id = parse_config_unsigned<std::uint32_t>(value);
    lines.favbar_root = id && *id != 0 ? id : std::nullopt;
  } else {
    return false;
  }
  return true;
}

std::string quick_bar_section(const QuickBarSettings& settings) {
  // Default settings give no section at all, not even the comment line. The revision is not
  // compared, so settings changed and then changed back write nothing too.
  if (same_quick_bar_settings(settings, QuickBarSettings{})) return {};
  std::string out = fmt::format("\n{}\n", kQuickBarComment);
  if (settings.layout != QuickBarLayout::merged) {
    // The clamp keeps a value outside the enumeration within the name array; it would be written
    // as "split".
    append_key_value_line(out, "quickbar_layout", kLayoutNames[std::min<std::size_t>(static_cast<std::size_t>(settings.layout), 2)]);
  }
  if (settings.labels != QuickBarLabels::icon) {
    append_key_value_line(out, "quickbar_labels", kLabelNames[std::min<std::size_t>(static_cast<std::size_t>(settings.labels), 2)]);
  }
  if (!settings.tools) append_key_value_line(out, "quickbar_tools", "false");
  if (!settings.favorites) append_key_value_line(out, "quickbar_favorites", "false");
  if (settings.tools_scale != kDefaultQuickBarScale) {
    append_key_value_line(out, "quickbar_tools_scale", scale_text(settings.tools_scale));
  }
  if (settings.favorites_scale != kDefaultQuickBarScale) {
    append_key_value_line(out, "quickbar_favorites_scale", scale_text(settings.favorites_scale));
  }
  if (!is_default_quick_bar(settings.items)) {
    // An empty bar needs a line of its own, because without any item line the reader would bring
    // back the default buttons.
    if (settings.items.empty()) append_key_value_line(out, "quickbar_item", "none");
    for (const QuickBarItem& item : settings.items) append_key_value_line(out, "quickbar_item", quick_bar_item_text(item));
  }
  if (settings.favbar_root) append_key_value_line(out, "favbar_root", fmt::format("{}", *settings.favbar_root));
  return out;
}

QuickBarSettings quick_bar_settings_from_lines(const QuickBarLines& lines) {
  QuickBarSettings settings;
  // The record starts with the default items, which stay unless an item line was seen; a list that
  // is present but empty makes an empty bar.
  if (lines.items) settings.items = *lines.items;
  settings.favbar_root = lines.favbar_root;
  // These fallbacks must equal the member defaults of QuickBarSettings. quick_bar_section omits
  // lines for default values, so a mismatch would alter a setting between saving and loading.
  settings.tools = lines.tools.value_or(true);
  settings.favorites = lines.favorites.value_or(true);
  settings.layout = lines.layout.value_or(QuickBarLayout::merged);
  settings.labels = lines.labels.value_or(QuickBarLabels::icon);
  settings.tools_scale = lines.tools_scale.value_or(kDefaultQuickBarScale);
  settings.favorites_scale = lines.favorites_scale.value_or(kDefaultQuickBarScale);
  return settings;
}

}  // namespace quorin::store
