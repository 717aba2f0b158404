#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/regex_set.h"

namespace quorin::store {

// One user rule that hides (or shows again) items by name.
struct HideRule {
  std::uint8_t scope = 0;  // 0 everywhere, 1 in `folder` only, 2 in `folder` and below
  std::string folder;      // for scopes 1 and 2
  std::string pattern;
  bool show = false;   // makes matching items visible where a hide rule hid them
  bool regex = false;  // the pattern is a regular expression, else a wildcard pattern

  bool operator==(const HideRule&) const = default;
};

inline constexpr std::size_t kMaxHideRules = 64;

// Names hidden while hide_system_noise is on (wildcard patterns, in this order).
inline constexpr std::array<std::string_view, 8> kSystemNoisePatterns = {
    ".DS_Store", ".localized", ".Spotlight-V100", ".Trashes", ".fseventsd", ".DocumentRevisions-V100",
    ".TemporaryItems", "._*"};

// A folder-scoped rule as published for the listing code.
struct ScopedHideRule {
  std::string folder;  // normalized
  std::string pattern;
  bool show = false;
  bool regex = false;
  bool and_below = false;  // scope 2
};

// The compiled, published form of the rules: an immutable snapshot shared by
// every reader. Matchers ignore letter case; a wildcard must match the whole
// name, a regular expression matches anywhere in it (anchor it to do more).
struct HideRuleSet {
  std::optional<base::RegexSet> hide;  // scope-0 hide rules plus the system-noise names
  std::optional<base::RegexSet> show;  // scope-0 show rules
  std::vector<ScopedHideRule> scoped;
  std::uint64_t revision = 0;
};

// Cleans the list (trims patterns; drops empty ones, ones holding control
// characters, wildcards holding ";" or "|", and duplicates; keeps the first
// 64). When the result differs from the stored rules it is stored, a new set
// is published and true is returned.
bool set_hide_rules(const std::vector<HideRule>& rules);
// Why set_hide_rules would keep fewer rules than it is given: the first rule
// it would drop is unusable, past the 64th, or equal to one before it. None
// when every rule would be kept.
enum class HideRulesShrink : std::uint8_t { unusable, too_many, duplicate };
std::optional<HideRulesShrink> hide_rules_shrink(const std::vector<HideRule>& rules);
// Whether the listing can use the rule's pattern: a wildcard always, a
// regular expression when it compiles with the listing's own options.
bool hide_rule_compiles(const HideRule& rule);
// A wildcard pattern matching exactly `name`: a backslash before every "*",
// "?" and "\\".
std::string literal_hide_pattern(std::string_view name);
std::vector<HideRule> hide_rules();

bool hide_system_noise();
// Stores the flag and, when it changed, republishes the set.
bool set_hide_system_noise(bool on);

std::shared_ptr<const HideRuleSet> current_hide_rule_set();
// 1 at start; bumped by every publication.
std::uint64_t hide_rules_revision();

// Changes whenever what folder statistics count as hidden changes.
std::uint64_t dir_stats_policy_key();
// FNV-1a over everything that decides visibility, stored with cached folder
// statistics so a cache made under other rules is discarded.
std::uint64_t visibility_fingerprint();

}  // namespace quorin::store
