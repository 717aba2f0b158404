/*
 * Tests how hide rules are cleaned, stored and published as a snapshot for matching names. Rules
 * enter through set_hide_rules, and the tests read them back either as the cleaned list or as the
 * set that splits them into hide, show and per-folder parts. Rules, mode and revision are
 * process-wide, so each test relies on the fixture's reset.
 */
#include "store/settings/hide_rules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/settings_fixture.h"
#include "store/settings/settings_table.h"

namespace quorin::store {
namespace {

using HideRules = SettingsTest;

HideRule wildcard(std::string pattern, bool show = false) {
  HideRule r;
  r.pattern = std::move(pattern);
  r.show = show;
  return r;
}

HideRule regex(std::string pattern) {
  HideRule r = wildcard(std::move(pattern));
  r.regex = true;
  return r;
}

TEST_F(HideRules, CleaningDropsBadRulesAndDuplicatesAndKeepsTheFirst64) {
  // Only the trimmed "*.tmp" and the regex "a;b" survive from these seven, since a wildcard may
  // hold neither ';' nor '|'. That leaves room for n0 to n61 among the 64.
  std::vector<HideRule> rules = {wildcard("  *.tmp  "), wildcard("*.tmp"), wildcard("a;b"), regex("a;b"),
                                 wildcard(""),          wildcard("x\x01y"), wildcard("p|q")};
  for (int i = 0; i < 70; ++i) {
    rules.push_back(wildcard("n" + std::to_string(i)));
  }
  EXPECT_TRUE(set_hide_rules(rules));
  const std::vector<HideRule> kept = hide_rules();
  ASSERT_EQ(kept.size(), 64u);
  EXPECT_EQ(kept[0].pattern, "*.tmp");
  EXPECT_TRUE(kept[1].regex);
  EXPECT_EQ(kept[1].pattern, "a;b");
  EXPECT_EQ(kept[2].pattern, "n0");
  EXPECT_EQ(kept[63].pattern, "n61");
  // The raw list is compared after cleaning, so passing it again is no change.
  EXPECT_FALSE(set_hide_rules(rules));
}

TEST_F(HideRules, MovingAScopedRuleToAnotherFolderIsAChange) {
  HideRule r = wildcard("*.o");
  r.scope = 1;
  r.folder = "/src/a";
  ASSERT_TRUE(set_hide_rules({r}));
  r.folder = "/src/b";
  EXPECT_TRUE(set_hide_rules({r}));
  EXPECT_EQ(hide_rules()[0].folder, "/src/b");
}

TEST_F(HideRules, PublishedSetMatchesNamesAndSplitsScopes) {
  HideRule scoped = wildcard("build");
  scoped.scope = 2;
  scoped.folder = "/src//proj/";
  // The regex "(" does not compile, yet the other rules still take effect.
  ASSERT_TRUE(set_hide_rules({wildcard("*.tmp"), regex("^~"), regex("("), wildcard("keep.tmp", true), scoped}));
  const auto set = current_hide_rule_set();
  ASSERT_TRUE(set->hide);
  ASSERT_TRUE(set->show);
  EXPECT_TRUE(set->hide->matches("A.TMP"));  // letter case does not matter
  EXPECT_FALSE(set->hide->matches("a.tmp.bak"));
  EXPECT_TRUE(set->hide->matches("~lock"));
  // No rule above names this file; the built-in system noise names are on by default.
  EXPECT_TRUE(set->hide->matches(".DS_Store"));
  EXPECT_TRUE(set->hide->matches("._resource"));
  EXPECT_TRUE(set->show->matches("keep.tmp"));
  ASSERT_EQ(set->scoped.size(), 1u);
  EXPECT_EQ(set->scoped[0].folder, "/src/proj");
  EXPECT_TRUE(set->scoped[0].and_below);
  EXPECT_EQ(set->revision, hide_rules_revision());
}

TEST_F(HideRules, TurningSystemNoiseOffRepublishesWithoutTheBuiltInNames) {
  const auto first = current_hide_rule_set();
  EXPECT_TRUE(first->hide->matches(".Trashes"));
  const auto revision = hide_rules_revision();

  EXPECT_TRUE(set_hide_system_noise(false));
  EXPECT_EQ(hide_rules_revision(), revision + 1);
  const auto second = current_hide_rule_set();
  // With no rules and no built-in names the pointer is null, so callers must test it before
  // matching.
  EXPECT_FALSE(second->hide);  // nothing left to hide
  EXPECT_TRUE(first->hide->matches(".Trashes"));  // a held snapshot stays as it was
  EXPECT_FALSE(set_hide_system_noise(false));
  EXPECT_EQ(hide_rules_revision(), revision + 1);
}

TEST_F(HideRules, PolicyKeyAndFingerprintFollowWhatDecidesVisibility) {
  const auto fingerprint = visibility_fingerprint();
  const auto key = dir_stats_policy_key();
  // Mode 0 leaves a multiple of 4 and mode 2 adds 2, so the mode sits below the part that rule
  // changes raise.
  EXPECT_EQ(key % 4, 0u);

  visibility_mode.set(2);
  EXPECT_EQ(dir_stats_policy_key(), key + 2);
  EXPECT_NE(visibility_fingerprint(), fingerprint);
  visibility_mode.set(0);
  // The fingerprint returns to its old value with the mode, so it follows content and does not
  // count changes.
  EXPECT_EQ(visibility_fingerprint(), fingerprint);

  HideRule here = wildcard("x");
  here.scope = 1;
  here.folder = "/a";
  // Same pattern and folder; only the scope differs, and that alone must alter the fingerprint.
  HideRule under = here;
  under.scope = 2;
  set_hide_rules({here});
  const auto with_here = visibility_fingerprint();
  set_hide_rules({under});
  EXPECT_NE(visibility_fingerprint(), with_here);
  EXPECT_NE(with_here, fingerprint);
  EXPECT_GT(dir_stats_policy_key(), key);
}

}  // namespace
}  // namespace quorin::store
