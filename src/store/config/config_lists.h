#pragma once

// The repeated-line forms of config.ini for per-display scales and hide rules.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/settings/display_scale.h"
#include "store/settings/hide_rules.h"

namespace quorin::store {

inline constexpr std::string_view kScreenScalePrefix = "screen_scale.";

// "screen_scale." + W + "x" + H + "@" + P.
std::string screen_scale_key(const DisplayScale& entry);
// The entry of one line, given the key's rest after the prefix and the value;
// none unless W, H and P are unsigned 32-bit numbers, P is not 0 and the value
// is a float.
std::optional<DisplayScale> parse_screen_scale(std::string_view key_rest, std::string_view value);

// A plain rule (hide, everywhere, wildcard) lives in `hide_patterns`; every
// other rule is a `hide_rule` line.
bool is_plain_hide_rule(const HideRule& rule);
// The patterns of the plain rules joined by ";".
std::string hide_patterns_text(const std::vector<HideRule>& rules);
std::vector<std::string> parse_hide_patterns(std::string_view text);

// mode "|" pattern "|" folder: a regular expression's "%" and "|" escaped,
// the folder escaped as every path of the file is.
std::string hide_rule_value(const HideRule& rule);
std::optional<HideRule> parse_hide_rule_value(std::string_view value);

}  // namespace quorin::store
