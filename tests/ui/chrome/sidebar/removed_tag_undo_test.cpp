/*
 * Checks the single undo slot for deleted tags: two removals are remembered in a row, then the
 * slot and the activity log are read back.
 */
#include <gtest/gtest.h>

#include "store/activity/activity_log.h"
#include "store/settings/settings_reset.h"
#include "ui/chrome/sidebar/removed_tag_undo.h"

namespace quorin::ui {
namespace {

TEST(RemovedTagUndo, KeepsOnlyTheLastRemovedTagAndRecordsItsDeletion) {
  store::reset_all_settings_for_tests();
  store::reset_activity_log_for_tests();
  const store::RemovedTag first{.tag = {.name = "Red", .parent = std::nullopt, .color = {}, .id = 1, .order = 0},
                                .assignments = {{"/a", 0}},
                                .children = {}};
  // Differs from first in name, id and children, so the comparison below can tell which of the two
  // was kept.
  store::RemovedTag second = first;
  second.tag.name = "Work";
  second.tag.id = 8;
  second.children = {9, 10};
  remember_removed_tag(first, "Red", 1);
  remember_removed_tag(second, "Work", 3);
  EXPECT_EQ(store::take_removed_tag(), second);
  // Taking empties the slot.
  EXPECT_EQ(store::take_removed_tag(), std::nullopt);
  // Both removals stay in the log, newest first, though just one can be undone.
  const auto entries = store::activity_entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries.front().kind, store::ActivityKind::tag_del);
  EXPECT_EQ(entries.front().names, std::vector<std::string>{"Work"});
  EXPECT_EQ(entries.front().detail, "Work") << "the name its toast and row say";
  EXPECT_EQ(entries.front().extra, 3u);
  EXPECT_EQ(entries.front().succeeded, 1u);
  store::reset_activity_log_for_tests();
}

}  // namespace
}  // namespace quorin::ui
