/*
 * Checks how the hide and unhide menu actions change the hide rules, and what Undo brings back.
 * run_hide_rule_action() takes an action id and the target paths and reports whether the rules
 * changed; a change also fills the undo slot and queues a toast. Rules, slot and toasts live
 * outside the fixture and are shared between tests, so it clears them around each one.
 */
#include "ui/overlays/menus/hide_rule_actions.h"

#include <gtest/gtest.h>

#include "ops/jobs/activity_notice.h"
#include "store/page_reset/visibility_undo_slot.h"
#include "store/settings/hide_rules.h"

namespace quorin::ui {
namespace {

class HideRuleActions : public ::testing::Test {
 protected:
  HideRuleActions() { store::set_hide_rules({}); }
  ~HideRuleActions() override {
    store::set_hide_rules({});
    // Taking the snapshot is what empties the undo slot, but it also writes the old rules back, so
    // the rules are cleared once more afterwards.
    store::restore_visibility_snapshot();
    store::set_hide_rules({});
    // Drops queued toasts, because the undo test compares the whole list of them.
    ops::take_activity_notices();
  }
};

TEST_F(HideRuleActions, RulesAddedByEachHideItem) {
  using R = store::HideRule;
  // The third name contains a real asterisk. Its rules must hold it as \*, or hiding this one file
  // would also hide others such as "cold.md".
  const std::vector<std::string> three = {"/d/a.log", "/d/b.txt", "/d/c*.md"};
  const std::pair<std::string_view, std::vector<R>> cases[] = {
      // Only the first target's extension, everywhere.
      {"hide_ext", {{.scope = 0, .folder = "", .pattern = "*.log", .show = false, .regex = false}}},
      {"hide_only",
       {{.scope = 1, .folder = "/d", .pattern = "a.log", .show = false, .regex = false},
        {.scope = 1, .folder = "/d", .pattern = "b.txt", .show = false, .regex = false},
        {.scope = 1, .folder = "/d", .pattern = "c\\*.md", .show = false, .regex = false}}},
      {"hide_global", {{.scope = 0, .folder = "", .pattern = "a.log", .show = false, .regex = false},
                       {.scope = 0, .folder = "", .pattern = "b.txt", .show = false, .regex = false},
                       {.scope = 0, .folder = "", .pattern = "c\\*.md", .show = false, .regex = false}}},
  };
  for (const auto& [id, rules] : cases) {
    // Each case expects the complete rule list, so rules left by the previous case would break the
    // comparison.
    store::set_hide_rules({});
    EXPECT_TRUE(run_hide_rule_action(id, three)) << id;
    EXPECT_EQ(store::hide_rules(), rules) << id;
  }
}

TEST_F(HideRuleActions, UnhideDropsItsRulesAndShowsANameAWildcardStillHides) {
  using R = store::HideRule;
  // The first rule covers the target despite its capitals and the extra folder level, so it is
  // dropped. The rule for /e concerns another folder and stays. "*.log" stays too, and as it still
  // hides a.log, a show rule for that name in /d/x is added.
  store::set_hide_rules({{.scope = 2, .folder = "/d", .pattern = "A.LOG", .show = false, .regex = false},
                         {.scope = 0, .folder = "", .pattern = "*.log", .show = false, .regex = false},
                         {.scope = 1, .folder = "/e", .pattern = "a.log", .show = false, .regex = false}});
  EXPECT_TRUE(run_hide_rule_action("unhide", {"/d/x/a.log"}));
  EXPECT_EQ(store::hide_rules(),
            (std::vector<R>{{.scope = 0, .folder = "", .pattern = "*.log", .show = false, .regex = false},
                            {.scope = 1, .folder = "/e", .pattern = "a.log", .show = false, .regex = false},
                            {.scope = 1, .folder = "/d/x", .pattern = "a.log", .show = true, .regex = false}}));
  // The root path has no file name to make a rule for, so nothing changes.
  EXPECT_FALSE(run_hide_rule_action("unhide", {"/"}));
}

// The toast's Undo finds the rules from before the last action that
// changed them; an action that changed nothing keeps that one.
TEST_F(HideRuleActions, TheUndoSlotHoldsTheRulesFromBeforeTheLastChange) {
  using R = store::HideRule;
  const std::vector<R> one = {{.scope = 1, .folder = "/d", .pattern = "a.log", .show = false, .regex = false}};
  ASSERT_TRUE(run_hide_rule_action("hide_only", {"/d/a.log"}));
  // The same rule is already there, so this changes nothing and must leave the slot alone. Had it
  // saved again, the restore below would bring back the one rule instead of the empty list.
  EXPECT_FALSE(run_hide_rule_action("hide_only", {"/d/a.log"}));
  ASSERT_TRUE(store::restore_visibility_snapshot());
  EXPECT_EQ(store::hide_rules(), std::vector<R>{});
  EXPECT_FALSE(store::restore_visibility_snapshot()) << "the slot is emptied when taken";

  store::set_hide_rules(one);
  ASSERT_TRUE(run_hide_rule_action("unhide", {"/d/a.log"}));
  ASSERT_TRUE(store::restore_visibility_snapshot());
  EXPECT_EQ(store::hide_rules(), one);

  // Their toasts name the item.
  std::vector<std::optional<std::string>> named;
  // Two entries are expected for the two actions that changed something; neither the repeated hide
  // nor the restores queue a toast.
  for (const ops::ActivityNotice& notice : ops::take_activity_notices()) named.push_back(notice.detail);
  EXPECT_EQ(named, (std::vector<std::optional<std::string>>{"a.log", "a.log"}));
}

}  // namespace
}  // namespace quorin::ui
