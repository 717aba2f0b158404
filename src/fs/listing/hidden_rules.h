#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/regex_set.h"
#include "store/settings/hide_rules.h"

namespace quorin::fs {

// The hide and show matchers compiled from the folder-scoped rules that
// apply to one folder (each absent when no such rule exists).
struct FolderMatchers {
  std::optional<base::RegexSet> hide;
  std::optional<base::RegexSet> show;
};

// The hidden-item test of one folder: the visibility mode (0 hide dot-names,
// 1 show them, 2 show everything), the rule set's everywhere matchers and the
// matchers of the folder-scoped rules that apply here. Cheap to copy: the
// compiled matchers are shared.
struct HiddenRules {
  std::uint8_t mode = 0;
  std::shared_ptr<const store::HideRuleSet> rule_set;
  std::shared_ptr<const FolderMatchers> folder;
  // Bit n: the n-th folder-scoped rule applies to this folder.
  std::uint64_t rule_mask = 0;

  const base::RegexSet* global_hide() const;
  const base::RegexSet* global_show() const;
  const base::RegexSet* folder_hide() const;
  const base::RegexSet* folder_show() const;
};

// The test for `folder` under the given rule set and mode. Folder matchers
// are compiled once per rule set and set of applying rules, and shared.
HiddenRules hidden_rules_from(std::shared_ptr<const store::HideRuleSet> rule_set, std::uint8_t mode,
                              std::string_view folder);
// The same under the current settings.
HiddenRules hidden_rules_for(std::string_view folder);
inline HiddenRules folder_hide_matcher(std::string_view folder) { return hidden_rules_for(folder); }

// Whether a listing leaves the name out: never in mode 2; a name a hide rule
// matches, and in mode 0 every name beginning with ".", unless a show rule
// matches it.
bool is_hidden(const HiddenRules& rules, std::string_view name);
// A hide rule matches the name and no show rule does; neither the mode nor a
// leading "." plays a part. This counts what the rules removed.
bool is_rule_hidden(const HiddenRules& rules, std::string_view name);
inline bool hide_rules_match(const HiddenRules& rules, std::string_view name) { return is_rule_hidden(rules, name); }

// One case-insensitive matcher that matches a name when any of the regular
// expressions matches anywhere in it; expressions that do not compile are
// left out. None when nothing is left.
std::optional<base::RegexSet> combine_patterns(std::span<const std::string> patterns);

}  // namespace quorin::fs
