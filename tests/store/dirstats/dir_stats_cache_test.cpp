#include "store/dirstats/dir_stats_cache.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "store/settings/hide_rules.h"
#include "store/settings_fixture.h"

namespace quorin::store {
namespace {

using std::chrono::seconds;

DirStats walk(std::string path, std::uint64_t files, bool complete = true) {
  DirStats stats;
  stats.path = std::move(path);
  stats.files = files;
  stats.complete = complete;
  return stats;
}

DirStatsRecord loaded(std::string path, std::uint64_t files) {
  DirStatsRecord record;
  record.stats = walk(std::move(path), files);
  return record;
}

std::vector<DirStatsRecord> records_by_path() {
  std::vector<DirStatsRecord> records = dir_stats_records();
  std::ranges::sort(records, {}, [](const DirStatsRecord& r) { return r.stats.path; });
  return records;
}

class DirStatsCacheTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    reset_dir_stats_cache_for_tests();
  }
  void TearDown() override {
    reset_dir_stats_cache_for_tests();
    SettingsTest::TearDown();
  }
  base::FakeClock clock_{base::WallTime{} + seconds(1000)};
};

// Only walks that ran to their end are stored: the file keeps no flag, so a
// cancelled walk's partial count would come back as the folder's size.
TEST_F(DirStatsCacheTest, StoresCompleteWalksOnlyAndRenewsKnownPaths) {
  const DirStats first[] = {walk("/a", 1), walk("/b", 2, false)};
  store_dir_stats(first, clock_);
  clock_.advance(seconds(5));
  const DirStats second[] = {walk("/a", 3), walk("/a", 4, false)};
  store_dir_stats(second, clock_);
  const std::vector<DirStatsRecord> records = dir_stats_records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].stats, second[0]);
  EXPECT_EQ(records[0].stored, (base::FileTime{1005, 0}));
}

TEST_F(DirStatsCacheTest, InsertingKeepsWhatIsThere) {
  const DirStats computed[] = {walk("/a", 1)};
  store_dir_stats(computed, clock_);
  EXPECT_EQ(insert_absent_dir_stats({loaded("/a", 9), loaded("/b", 2), loaded("/b", 8)}), 1u);
  const std::vector<DirStatsRecord> records = records_by_path();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].stats.files, 1u);
  EXPECT_EQ(records[1].stats.files, 2u);
}

// What a walk counts depends on what is hidden: a change of the hidden-item
// policy empties the cache at the next check, and only then.
TEST_F(DirStatsCacheTest, APolicyChangeEmptiesTheCacheOnce) {
  const DirStats computed[] = {walk("/a", 1)};
  store_dir_stats(computed, clock_);
  EXPECT_FALSE(reset_dir_stats_on_policy_change());
  EXPECT_EQ(dir_stats_count(), 1u);

  set_hide_system_noise(!hide_system_noise());
  EXPECT_TRUE(reset_dir_stats_on_policy_change());
  EXPECT_EQ(dir_stats_count(), 0u);
  EXPECT_EQ(dir_stats_cache_policy_key(), dir_stats_policy_key());

  store_dir_stats(computed, clock_);
  EXPECT_FALSE(reset_dir_stats_on_policy_change());
  EXPECT_EQ(dir_stats_count(), 1u);
}

}  // namespace
}  // namespace quorin::store
