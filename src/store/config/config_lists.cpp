/*
 * Converts display scales and hide rules between their structs and the text of their config lines.
 * Each formatter has a parser that must accept what it produces, so a change to a separator, a
 * mode word or an escape has to be made on both sides. The functions share no state. A malformed
 * scale or rule gives an empty optional, and the reader then drops that line.
 */
#include "store/config/config_lists.h"

#include <fmt/format.h>

#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

// Works from left to right and does not look again at inserted text, so replacing "%" with "%25"
// ends. The searched text must not be empty, or the position would not advance.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(from, pos);
    // With no further hit the count is larger than what is left, and substr cuts it to the rest of
    // the text.
    out += text.substr(pos, hit - pos);
    if (hit == std::string_view::npos) {
      return out;
    }
    out += to;
    pos = hit + from.size();
  }
}

// Trimming lets a hand-edited key such as "1920 x 1080 @ 150" parse like the compact form.
std::optional<std::uint32_t> parse_u32_trimmed(std::string_view text) {
  return parse_config_unsigned<std::uint32_t>(trim_white_space(text));
}

}  // namespace

// A 2560 by 1440 display at 150 percent gives "screen_scale.2560x1440@150".
std::string screen_scale_key(const DisplayScale& entry) {
  return fmt::format("{}{}x{}@{}", kScreenScalePrefix, entry.width, entry.height, entry.percent);
}

std::optional<DisplayScale> parse_screen_scale(std::string_view key_rest, std::string_view value) {
  const std::size_t at = key_rest.find('@');
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view size = key_rest.substr(0, at);
  // The "x" is looked for only in front of the "@".
  const std::size_t x = size.find('x');
  if (x == std::string_view::npos) {
    return std::nullopt;
  }
  const auto width = parse_u32_trimmed(size.substr(0, x));
  const auto height = parse_u32_trimmed(size.substr(x + 1));
  const auto percent = parse_u32_trimmed(key_rest.substr(at + 1));
  const auto scale = parse_config_float(value);
  // A percent of 0 is refused, while a width or height of 0 passes. The range of the scale is not
  // checked at this point.
  if (!width || !height || !percent || *percent == 0 || !scale) {
    return std::nullopt;
  }
  return DisplayScale{.width = *width, .height = *height, .percent = *percent, .scale = *scale};
}

bool is_plain_hide_rule(const HideRule& rule) { return rule.scope == 0 && !rule.show && !rule.regex; }

std::string hide_patterns_text(const std::vector<HideRule>& rules) {
  std::string out;
  for (const HideRule& rule : rules) {
    if (is_plain_hide_rule(rule)) {
      if (!out.empty()) {
        out += ';';
      }
      out += rule.pattern;
    }
  }
  return out;
}

// Copies each piece, so the result does not depend on the lifetime of the text.
std::vector<std::string> parse_hide_patterns(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view piece : split_trimmed(text, ';')) {
    out.emplace_back(piece);
  }
  return out;
}

// Builds the mode from three parts: a regular expression that shows below a folder becomes
// "re-show-under". With scope 0 the folder field stays empty but its bar is still written, so a
// hiding expression a|b gives "re-hide|a%7Cb|".
std::string hide_rule_value(const HideRule& rule) {
  std::string mode = rule.regex ? "re-" : "";
  mode += rule.show ? "show" : "hide";
  mode += rule.scope == 1 ? "-here" : rule.scope == 2 ? "-under" : "";
  // "%" has to be escaped first; otherwise the "%" of a fresh "%7C" would be escaped again into
  // "%257C".
  const std::string pattern =
      rule.regex ? replace_all(replace_all(rule.pattern, "%", "%25"), "|", "%7C") : rule.pattern;
  return fmt::format("{}|{}|{}", mode, pattern, rule.scope == 0 ? std::string() : escape_field(rule.folder));
}

std::optional<HideRule> parse_hide_rule_value(std::string_view value) {
  const std::size_t bar1 = value.find('|');
  if (bar1 == std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view mode = trim_white_space(value.substr(0, bar1));
  std::string_view rest = value.substr(bar1 + 1);
  const std::size_t bar2 = rest.find('|');
  // Without a second bar, substr takes the whole rest as the pattern and the folder stays empty.
  const std::string_view pattern = trim_white_space(rest.substr(0, bar2));
  const std::string_view folder =
      bar2 == std::string_view::npos ? std::string_view() : trim_white_space(rest.substr(bar2 + 1));

  HideRule rule;
  if (mode.starts_with("re-")) {
    rule.regex = true;
    mode.remove_prefix(3);
  }
  if (mode == "hide") {
    if (!rule.regex) {
      return std::nullopt;  // plain rules live in hide_patterns
    }
  } else if (mode == "show") {
    rule.show = true;
  } else if (mode == "hide-here" || mode == "hide-under" || mode == "show-here" || mode == "show-under") {
    // A scoped rule without a folder would have nothing to apply to, so the line is refused.
    if (folder.empty()) {
      return std::nullopt;
    }
    rule.show = mode.starts_with("show");
    rule.scope = mode.ends_with("-here") ? 1 : 2;
    rule.folder = unescape_field(folder);
  } else {
    return std::nullopt;
  }
  if (pattern.empty()) {
    return std::nullopt;
  }
  // Undoes the escapes in reverse order. A literal "%7C" is stored as "%257C"; decoding "%25"
  // first would turn it into "%7C" and then wrongly into "|".
  rule.pattern = rule.regex ? replace_all(replace_all(pattern, "%7C", "|"), "%25", "%") : std::string(pattern);
  return rule;
}

}  // namespace quorin::store
