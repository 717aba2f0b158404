/*
 * Checks how add_recent_visit scores, orders and limits the shared list of recent folders. A visit
 * first decays the folder's old score by the time passed and then adds one, and the list is ranked
 * by decayed score and kept to 100 entries. Times are passed in, so the results do not depend on
 * the real clock.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/recents/recent_folders.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_signals.h"

namespace quorin::store {
namespace {

constexpr std::uint64_t kDay = 86'400;
constexpr std::uint64_t kNow = 1'700'000'000;

// The list is process-wide, so it is reset before and after a test.
class RecentVisits : public ::testing::Test {
 protected:
  RecentVisits() { reset_all_settings_for_tests(); }
  ~RecentVisits() override { reset_all_settings_for_tests(); }

  static std::vector<std::string> paths() {
    std::vector<std::string> out;
    for (const RecentFolder& f : recent_folders()) out.push_back(f.path);
    return out;
  }
};

TEST_F(RecentVisits, ARepeatedVisitDecaysTheOldScoreAndAddsOne) {
  add_recent_visit("/docs", kNow);
  // This spelling and "//docs" below find the same entry, and the path as first stored stays.
  add_recent_visit("/docs/", kNow);  // the same folder, written with a trailing separator
  ASSERT_EQ(recent_folders().size(), 1U);
  EXPECT_DOUBLE_EQ(recent_folders()[0].score, 2.0);
  EXPECT_EQ(recent_folders()[0].path, "/docs");

  add_recent_visit("//docs", kNow + 30 * kDay);  // half-life 30 days: 2 × 0.5 + 1
  EXPECT_NEAR(recent_folders()[0].score, 2.0, 1e-9);
  EXPECT_EQ(recent_folders()[0].last_visit, kNow + 30 * kDay);

  // A clock that went back neither decays nor moves the last visit back.
  add_recent_visit("/docs", kNow);
  // With no decay, 2 + 1 gives 3.
  EXPECT_NEAR(recent_folders()[0].score, 3.0, 1e-9);
  EXPECT_EQ(recent_folders()[0].last_visit, kNow + 30 * kDay);
}

TEST_F(RecentVisits, AVisitTakesItsPlaceByDecayedScore) {
  // Decayed, it falls just below the score of 1 that a first visit gives, so it ends last despite
  // its higher stored score.
  set_recent_folders({{"/old", 1.9, kNow - 30 * kDay}});  // worth 0.95 today
  add_recent_visit("/b", kNow);
  add_recent_visit("/a", kNow);  // ties /b exactly: the paths decide
  EXPECT_EQ(paths(), (std::vector<std::string>{"/a", "/b", "/old"}));
}

TEST_F(RecentVisits, TheHundredFirstFolderDropsTheLowestRankedOrItself) {
  std::vector<RecentFolder> full;
  // Equal scores with visits one second apart make the order certain: /f100 is newest and first,
  // /f199 oldest and last.
  for (int i = 0; i < 100; ++i) full.push_back({"/f" + std::to_string(100 + i), 5.0, kNow - static_cast<std::uint64_t>(i)});
  set_recent_folders(full);

  add_recent_visit("/new", kNow);  // score 1 ranks below every score of 5 from the same days
  EXPECT_EQ(recent_folders().size(), 100U);
  // The new folder was itself the lowest of 101, so /f199 keeps the last place.
  EXPECT_EQ(recent_folders().back().path, "/f199");

  // After 365 days a score of 5 has halved about 12 times, to roughly 0.001, far below the 1 of
  // this visit.
  add_recent_visit("/late", kNow + 365 * kDay);  // a year later it ranks first
  EXPECT_EQ(recent_folders().size(), 100U);
  EXPECT_EQ(recent_folders().front().path, "/late");
  // This time /f199 was pushed out.
  EXPECT_EQ(recent_folders().back().path, "/f198");
}

TEST_F(RecentVisits, EveryVisitCountsAsAChangeOfTheSettings) {
  // Clears the mark left by the reset or earlier tests, so that the check below sees the effect of
  // this visit.
  exchange_settings_dirty(false);
  const std::uint64_t before = recents_generation();
  const std::uint64_t settings_before = settings_generation();
  add_recent_visit("/docs", kNow);
  EXPECT_EQ(recents_generation(), before + 1);
  EXPECT_GT(settings_generation(), settings_before);
  EXPECT_TRUE(settings_dirty());
}

}  // namespace
}  // namespace quorin::store
