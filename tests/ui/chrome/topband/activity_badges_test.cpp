/*
 * Tests which of the two badge dots the activity log lights. Only unseen entries count. One lights
 * the failure dot if it has failed items or its kind itself stands for a failure, and the ordinary
 * dot otherwise.
 */
#include "ui/chrome/topband/activity_badges.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

using store::ActivityKind;

store::ActivityEntry entry(ActivityKind kind, bool seen, std::uint64_t failed = 0) {
  store::ActivityEntry e;
  e.kind = kind;
  e.seen = seen;
  e.failed = failed;
  return e;
}

TEST(ActivityBadges, UnreadEntriesLightTheirDot) {
  struct Case {
    const char* name;
    std::deque<store::ActivityEntry> log;
    ActivityBadges badges;
  };
  // The first flag is the failure dot, the second the ordinary one. In the last case the paste
  // with 2 failures is already seen, so the first dot comes from theme_bad and the second from
  // newdir.
  const Case cases[] = {
      {"empty", {}, {false, false}},
      {"all read, even failures", {entry(ActivityKind::copy, true), entry(ActivityKind::move, true, 3)}, {false, false}},
      {"unread success", {entry(ActivityKind::copy, false)}, {false, true}},
      {"unread failure", {entry(ActivityKind::move, false, 1)}, {true, false}},
      {"a kind that records a failure counts as one", {entry(ActivityKind::theme_bad, false)}, {true, false}},
      {"a failed user command too", {entry(ActivityKind::usercmd_fail, false)}, {true, false}},
      {"tagging is ordinary activity", {entry(ActivityKind::tag_add, false)}, {false, true}},
      {"both at once",
       {entry(ActivityKind::paste, true, 2), entry(ActivityKind::theme_bad, false), entry(ActivityKind::newdir, false)},
       {true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(activity_badges(c.log), c.badges) << c.name;
}

}  // namespace
}  // namespace quorin::ui
