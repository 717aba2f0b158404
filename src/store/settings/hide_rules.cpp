/*
 * Turns the user's hide and show rules into a snapshot that listing code can read without holding
 * a lock. Incoming rules are cleaned, compared with the stored ones and, if different, published
 * as a new set with a new revision. The first reader triggers publication if none has happened
 * yet. Rules and the published pointer change under one mutex, while the noise flag and the
 * revision are atomics. Separately, a key and a fingerprint tell holders of folder statistics when
 * their results no longer apply.
 */
#include "store/settings/hide_rules.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "base/wildcard.h"
#include "store/settings/setting_path.h"
#include "store/settings/settings_reset_detail.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

struct HideRuleState {
  std::mutex mutex;  // guards rules and published
  std::vector<HideRule> rules;
  std::shared_ptr<const HideRuleSet> published;
};

// Never destroyed: folder-size and listing workers may still read the rules
// while the process exits.
HideRuleState& hide_rule_state() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new HideRuleState();
  return *value;
}

constinit std::atomic<bool> g_system_noise{true};
constinit std::atomic<std::uint64_t> g_hide_rules_revision{1};

bool keepable(const HideRule& rule) {
  if (rule.pattern.empty() || has_control_character(rule.pattern)) {
    return false;
  }
  // A regular expression may need these characters, "|" being its alternation sign, so the ban
  // covers wildcards only.
  return rule.regex || rule.pattern.find_first_of(";|") == std::string::npos;
}

// The rules set_hide_rules keeps, and why it dropped the first one it did.
struct CleanedRules {
  std::vector<HideRule> kept;
  std::optional<HideRulesShrink> first_drop;
};

CleanedRules clean_rules_why(const std::vector<HideRule>& rules) {
  CleanedRules out;
  // Later drops leave the first reason in place, so the caller learns about the earliest rule that
  // was lost.
  const auto drop = [&out](HideRulesShrink why) {
    if (!out.first_drop) out.first_drop = why;
  };
  for (HideRule rule : rules) {
    // Tested before the rule itself is looked at: once 64 are kept, any further rule reports
    // too_many, even a duplicate or an empty one.
    if (out.kept.size() == kMaxHideRules) {
      drop(HideRulesShrink::too_many);
      break;
    }
    // Trimming comes before both checks, so a pattern of blanks counts as empty and " *.tmp"
    // equals "*.tmp".
    rule.pattern = std::string(trim_white_space(rule.pattern));
    if (!keepable(rule)) {
      // Equality covers all fields, so the same pattern with another scope, folder or show flag is
      // not a duplicate.
      drop(HideRulesShrink::unusable);
    } else if (std::find(out.kept.begin(), out.kept.end(), rule) != out.kept.end()) {
      drop(HideRulesShrink::duplicate);
    } else {
      out.kept.push_back(std::move(rule));
    }
  }
  return out;
}

std::vector<HideRule> clean_rules(const std::vector<HideRule>& rules) { return clean_rules_why(rules).kept; }

std::string as_regex(const std::string& pattern, bool regex) {
  return regex ? pattern : base::wildcard_to_regex(pattern);
}

std::optional<base::RegexSet> build_matcher(const std::vector<std::string>& regexes) {
  // The listing code matches names without regard to case; wildcards carry
  // their own anchors, regular expressions match anywhere as written.
  return base::RegexSet::build(regexes, {.anchor_both_ends = false, .case_sensitive = false});
}

// Called with the state lock held.
void publish_locked(HideRuleState& s) {
  // Builds a fresh set instead of editing the published one, which readers may still hold through
  // their shared pointers.
  auto set = std::make_shared<HideRuleSet>();
  std::vector<std::string> hide;
  std::vector<std::string> show;
  for (const HideRule& rule : s.rules) {
    if (rule.scope == 0) {
      (rule.show ? show : hide).push_back(as_regex(rule.pattern, rule.regex));
    } else {
      // Scoped rules are passed on uncompiled, with the folder normalized; only scope-0 rules go
      // into the two matchers.
      set->scoped.push_back({.folder = normalize_setting_path(rule.folder),
                             .pattern = rule.pattern,
                             .show = rule.show,
                             .regex = rule.regex,
                             .and_below = rule.scope == 2});
    }
  }
  if (g_system_noise.load()) {
    for (std::string_view noise : kSystemNoisePatterns) {
      hide.push_back(base::wildcard_to_regex(noise));
    }
  }
  set->hide = build_matcher(hide);
  set->show = build_matcher(show);
  // fetch_add returns the old value, so the set carries the revision just reached: the first
  // publication takes the counter from 1 to 2.
  set->revision = g_hide_rules_revision.fetch_add(1) + 1;
  s.published = std::move(set);
}

std::shared_ptr<const HideRuleSet> published_set() {
  HideRuleState& s = hide_rule_state();
  std::lock_guard lock(s.mutex);
  // Empty at start and after a reset; publishing under the lock keeps two first readers from each
  // building a set.
  if (!s.published) {
    publish_locked(s);
  }
  return s.published;
}

std::uint8_t visibility_class() {
  const std::uint8_t mode = visibility_mode();
  // Modes other than 1 and 2 share class 0, so switching among them does not invalidate
  // statistics.
  return mode == 1 || mode == 2 ? mode : 0;
}

struct Fnv1a {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  void byte(std::uint8_t b) {
    hash ^= b;
    hash *= 0x100000001b3ULL;
  }
  void bytes(std::string_view text) {
    for (char c : text) {
      byte(static_cast<std::uint8_t>(c));
    }
  }
};

}  // namespace

bool set_hide_rules(const std::vector<HideRule>& rules) {
  // Cleaned before the lock is taken, so readers don't wait for it, and compared in cleaned form:
  // adding only a duplicate or a blank rule publishes nothing.
  std::vector<HideRule> kept = clean_rules(rules);
  HideRuleState& s = hide_rule_state();
  std::lock_guard lock(s.mutex);
  // The folder is part of the comparison: moving a scoped rule to another
  // folder is a change.
  if (kept == s.rules) {
    return false;
  }
  s.rules = std::move(kept);
  publish_locked(s);
  return true;
}

std::optional<HideRulesShrink> hide_rules_shrink(const std::vector<HideRule>& rules) {
  return clean_rules_why(rules).first_drop;
}

bool hide_rule_compiles(const HideRule& rule) {
  if (!rule.regex) return true;
  const std::vector<std::string> one{rule.pattern};
  return build_matcher(one).has_value();
}

std::vector<HideRule> hide_rules() {
  HideRuleState& s = hide_rule_state();
  std::lock_guard lock(s.mutex);
  return s.rules;
}

bool hide_system_noise() { return g_system_noise.load(); }

bool set_hide_system_noise(bool on) {
  // The flag is switched before publishing because publish_locked reads it to decide whether the
  // noise names go in.
  if (g_system_noise.exchange(on) == on) {
    return false;
  }
  HideRuleState& s = hide_rule_state();
  std::lock_guard lock(s.mutex);
  publish_locked(s);
  return true;
}

std::shared_ptr<const HideRuleSet> current_hide_rule_set() { return published_set(); }

std::uint64_t hide_rules_revision() { return g_hide_rules_revision.load(); }

// The class is at most 2, so multiplying by 4 keeps the two parts apart: revision 3 with class 2
// gives 14, and revision 4 starts at 16.
std::uint64_t dir_stats_policy_key() { return hide_rules_revision() * 4 + visibility_class(); }

// Hashes the rules themselves instead of the revision, which starts at 1 in every process and so
// cannot identify rules across runs. Rule order affects the result, and changing the byte sequence
// changes the fingerprint of unchanged rules.
std::uint64_t visibility_fingerprint() {
  published_set();
  Fnv1a h;
  h.byte(visibility_class());
  h.byte(hide_system_noise() ? 1 : 0);
  for (const HideRule& rule : hide_rules()) {
    h.byte(0);
    h.byte(rule.show ? 1 : 0);
    h.byte(rule.regex ? 1 : 0);
    h.bytes(rule.pattern);
    h.byte(0);
    if (rule.scope == 0) {
      h.byte('g');
    } else {
      h.byte(rule.scope == 1 ? 'h' : 'u');
      h.bytes(rule.folder);
    }
  }
  return h.hash;
}

namespace detail {
void reset_hide_rules() {
  HideRuleState& s = hide_rule_state();
  std::lock_guard lock(s.mutex);
  s.rules.clear();
  // With no published set, the next reader builds one from the cleared rules and takes the
  // revision to 2.
  s.published.reset();
  g_system_noise.store(true);
  g_hide_rules_revision.store(1);
}
}  // namespace detail

std::string literal_hide_pattern(std::string_view name) {
  std::string out;
  for (const char c : name) {
    // Escaping the backslash too keeps one in the name from acting as an escape: "a*b" becomes
    // "a\*b".
    if (c == '*' || c == '?' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace quorin::store
