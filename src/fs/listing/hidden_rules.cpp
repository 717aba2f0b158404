/*
 * Decides which names a folder listing leaves out. hidden_rules_from works out which folder-scoped
 * rules apply to a folder, records them as a bit mask and fetches matchers compiled for that mask
 * from a process-wide, mutex-guarded table. The name tests then combine those matchers with the
 * rule set's own, a show match overriding a hide match. The mask only has meaning together with
 * the rule set it was built from, since its bits are positions in that set's scoped list.
 */
#include "fs/listing/hidden_rules.h"
#include "fs/listing/dot_name.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "base/wildcard.h"
#include "store/settings/setting_path.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {
namespace {

// The character after the prefix must be a slash, so "/home/ab" is not below "/home/a". A scope
// that already ends in a slash, such as "/", needs no such check. The index is in range because an
// unequal folder that starts with the scope is longer than it.
bool is_at_or_below(std::string_view folder, std::string_view scope) {
  if (folder == scope) return true;
  if (!folder.starts_with(scope)) return false;
  return scope.ends_with('/') || folder[scope.size()] == '/';
}

bool rule_applies(const store::ScopedHideRule& rule, std::string_view folder) {
  return rule.and_below ? is_at_or_below(folder, rule.folder) : folder == rule.folder;
}

std::shared_ptr<const FolderMatchers> compile_folder_matchers(const store::HideRuleSet& set, std::uint64_t mask) {
  std::vector<std::string> hide, show;
  // Bit n must mean the same rule here as in hidden_rules_from, so both loops share the order and
  // the limit of 64, the width of the mask.
  for (std::size_t n = 0; n < set.scoped.size() && n < 64; ++n) {
    if ((mask >> n & 1) == 0) continue;
    const auto& rule = set.scoped[n];
    (rule.show ? show : hide).push_back(rule.regex ? rule.pattern : base::wildcard_to_regex(rule.pattern));
  }
  auto matchers = std::make_shared<FolderMatchers>();
  matchers->hide = combine_patterns(hide);
  matchers->show = combine_patterns(show);
  return matchers;
}

// Compiled folder matchers by the mask of applying rules, for one rule set:
// a different set (its revision differs) empties the table.
class FolderMatcherTable {
 public:
  std::shared_ptr<const FolderMatchers> get(const store::HideRuleSet& set, std::uint64_t mask) {
    {
      std::lock_guard lock(mutex_);
      if (revision_ == set.revision) {
        if (auto it = table_.find(mask); it != table_.end()) return it->second;
      }
    }
    // Compiled outside the lock: listings on other threads need not wait.
    auto matchers = compile_folder_matchers(set, mask);
    // Another thread may have changed the table during compilation, so the revision is compared
    // again. If the same mask was added meanwhile, try_emplace keeps that entry and this thread's
    // copy is dropped.
    std::lock_guard lock(mutex_);
    if (revision_ != set.revision) {
      table_.clear();
      revision_ = set.revision;
    }
    return table_.try_emplace(mask, std::move(matchers)).first->second;
  }

 private:
  std::mutex mutex_;
  std::uint64_t revision_ = 0;
  std::map<std::uint64_t, std::shared_ptr<const FolderMatchers>> table_;
};

FolderMatcherTable& folder_matcher_table() {
  static FolderMatcherTable table;
  return table;
}

bool matches(const base::RegexSet* matcher, std::string_view name) { return matcher && matcher->matches(name); }

bool any_show_matches(const HiddenRules& rules, std::string_view name) {
  return matches(rules.global_show(), name) || matches(rules.folder_show(), name);
}

bool any_hide_matches(const HiddenRules& rules, std::string_view name) {
  return matches(rules.global_hide(), name) || matches(rules.folder_hide(), name);
}

}  // namespace

const base::RegexSet* HiddenRules::global_hide() const {
  return rule_set && rule_set->hide ? &*rule_set->hide : nullptr;
}
const base::RegexSet* HiddenRules::global_show() const {
  return rule_set && rule_set->show ? &*rule_set->show : nullptr;
}
const base::RegexSet* HiddenRules::folder_hide() const { return folder && folder->hide ? &*folder->hide : nullptr; }
const base::RegexSet* HiddenRules::folder_show() const { return folder && folder->show ? &*folder->show : nullptr; }

HiddenRules hidden_rules_from(std::shared_ptr<const store::HideRuleSet> rule_set, std::uint8_t mode,
                              std::string_view folder) {
  HiddenRules rules{.mode = mode, .rule_set = std::move(rule_set), .folder = nullptr, .rule_mask = 0};
  // Without a rule set the mode still works: mode 0 goes on hiding dot-names.
  if (!rules.rule_set) return rules;
  const std::string normalized = store::normalize_setting_path(folder);
  const auto& scoped = rules.rule_set->scoped;
  // If rules 0 and 2 apply, the mask becomes 1 | 4 = 5. A mask of 0 leaves the folder matchers
  // null, which the accessors report as no matcher.
  for (std::size_t n = 0; n < scoped.size() && n < 64; ++n) {
    if (rule_applies(scoped[n], normalized)) rules.rule_mask |= std::uint64_t{1} << n;
  }
  if (rules.rule_mask != 0) rules.folder = folder_matcher_table().get(*rules.rule_set, rules.rule_mask);
  return rules;
}

HiddenRules hidden_rules_for(std::string_view folder) {
  return hidden_rules_from(store::current_hide_rule_set(), store::visibility_mode(), folder);
}

bool is_hidden(const HiddenRules& rules, std::string_view name) {
  // In mode 0, ".git" skips the early return below even when no hide rule matches, so only a show
  // rule can keep it visible; in mode 1 it needs a hide rule to be hidden.
  if (rules.mode == 2) return false;
  if ((rules.mode == 1 || !is_dot_name(name)) && !any_hide_matches(rules, name)) return false;
  return !any_show_matches(rules, name);
}

bool is_rule_hidden(const HiddenRules& rules, std::string_view name) {
  return any_hide_matches(rules, name) && !any_show_matches(rules, name);
}

std::optional<base::RegexSet> combine_patterns(std::span<const std::string> patterns) {
  return base::RegexSet::build(patterns, {.anchor_both_ends = false, .case_sensitive = false});
}

}  // namespace quorin::fs
