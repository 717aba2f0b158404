/*
 * Checks the text form in which directory counts outlive a run. The first tests call the pure
 * functions directly: records are cut down to the newest, written as text under a fingerprint, and
 * parsed back under the same or another one. The DirStatsFile tests take the whole way instead,
 * from the process-wide cache through a real file below a temporary XDG_CONFIG_HOME and back into
 * the cache. Because that cache is shared, they reset it around each test, and some also reset it
 * in the middle to stand for a new run.
 */
#include "store/dirstats/dirstats_ini.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "store/app_data.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/settings/hide_rules.h"
#include "store/settings_fixture.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

// The leading zero byte makes a writer that drops padding fail: the version line must carry all 16
// digits. Both constants spell the same value and have to be changed together.
constexpr std::uint64_t kFingerprint = 0x00ab'cdef'0123'4567;
const std::string kVersionLine = "v = 1 00abcdef01234567\n";

// Folders, files and size get the different values 1, 2 and 3, so that two swapped columns would
// show in the text and after reading back.
DirStatsRecord record(std::string path, std::int64_t stored, std::optional<base::FileTime> modified = std::nullopt) {
  return {.stats = {.path = std::move(path), .folders = 1, .files = 2, .size = 3, .complete = true,
                    .modified = modified},
          .stored = {.seconds = stored, .nanoseconds = 0}};
}

// All three counts are equal here, so one number tells which walk an entry came from.
DirStats walk_of_count(std::string path, std::uint64_t count, bool complete = true) {
  return {.path = std::move(path), .folders = count, .files = count, .size = count, .complete = complete,
          .modified = std::nullopt};
}

TEST(DirStatsIni, KeepsTheNewestEntriesInPathOrder) {
  std::vector<DirStatsRecord> records;
  // 7919 shares no factor with 10,000, so the 10,000 paths are all different, and their order has
  // nothing to do with age: i = 1 gives /p/07919 and i = 2 gives /p/05838. Selection by age and
  // sorting by path are thus tested apart.
  for (int i = 0; i < 10'000; ++i) records.push_back(record(fmt::format("/p/{:05}", (i * 7919) % 10'000), i));
  const std::vector<DirStatsRecord> kept = dir_stats_for_file(records);
  // 10,000 records less the 8192 kept leaves 1808 dropped, which is where the bound in the last
  // check comes from.
  ASSERT_EQ(kept.size(), 8192u);
  EXPECT_TRUE(std::ranges::is_sorted(kept, {}, [](const DirStatsRecord& r) { return r.stats.path; }));
  // Stored 0..1807 are the oldest: none of them is kept.
  EXPECT_TRUE(std::ranges::all_of(kept, [](const DirStatsRecord& r) { return r.stored.seconds >= 1808; }));
}

TEST(DirStatsIni, WritesTheFormat) {
  // The last path holds a line break followed by what looks like an entry of its own. Written raw,
  // it would come back as a second record for another folder.
  const DirStatsRecord records[] = {
      record("/a b/c", 5),
      record("/new", 1'700'000'000, base::FileTime{1'600'000'000, 42}),
      record("/early", 7, base::FileTime{0, 999}),
      record("/old", -3, base::FileTime{-1, 500}),  // before 1970: no time, stored 0
      record(" /edge\nd = 0 0 9 9 9 /evil ", 1),
  };
  // The first column is the modification time in nanoseconds since 1970, so 1600000000 s and 42 ns
  // become 1600000000000000042; a dash stands for no time. The second is the storing time in whole
  // seconds. In paths only the blanks at the ends and the line break are escaped; inner blanks
  // stay, since the path is the last field and runs to the end of the line.
  EXPECT_EQ(dir_stats_text(records, kFingerprint),
            "# quorin 递归目录统计缓存（可重建，删除无害）。格式见 ui/dir_stats。\n" + kVersionLine +
                "d = - 5 1 2 3 /a b/c\n"
                "d = 1600000000000000042 1700000000 1 2 3 /new\n"
                "d = 999 7 1 2 3 /early\n"
                "d = - 0 1 2 3 /old\n"
                "d = - 1 1 2 3 %20/edge%0Ad = 0 0 9 9 9 /evil%20\n");
  // No records still gives a complete header, and the fingerprint 1 is padded to 16 digits.
  EXPECT_EQ(dir_stats_text({}, 1), "# quorin 递归目录统计缓存（可重建，删除无害）。格式见 ui/dir_stats。\nv = 1 0000000000000001\n");
}

TEST(DirStatsIni, ReadsBackWhatItWrote) {
  // The paths are not sorted, so the comparison also shows that writing and parsing keep the given
  // order. "/100%" makes sure that a plain percent sign survives the escaping. Times before 1970
  // are left out because they don't come back unchanged.
  std::vector<DirStatsRecord> records = {
      record("/a b/c", 5),
      record("/new", 1'700'000'000, base::FileTime{1'600'000'000, 42}),
      record("/early", 7, base::FileTime{0, 999}),
      record(" /edge\nd = 0 0 9 9 9 /evil ", 1),
      record("/100%", 2),
  };
  // Whole records are compared, so each one must come back marked complete although the text has
  // no column for it.
  EXPECT_EQ(parse_dir_stats(dir_stats_text(records, kFingerprint), kFingerprint), records);
}

TEST(DirStatsIni, AFileOfOtherSettingsOrVersionCountsForNothing) {
  // This entry is valid under the right version line, so an empty result below can only be due to
  // the version line.
  const std::string entry = "d = - 5 1 2 3 /a\n";
  for (const std::string& text : {
           "v = 1 00abcdef01234568\n" + entry,       // other visibility settings
           "v = 2 00abcdef01234567\n" + entry,       // other format version
           entry,                                     // no version line at all
           "v = 1\n" + entry,                         // fingerprint missing
           "v = 1 0xabcdef01234567\n" + entry,        // not plain hexadecimal
           kVersionLine + entry + "v = 2 00abcdef01234567\n" + entry,  // a later bad one takes back the earlier
       }) {
    EXPECT_TRUE(parse_dir_stats(text, kFingerprint).empty()) << text;
  }
}

TEST(DirStatsIni, ABadLineCostsOnlyItself) {
  struct Row {
    std::string line;
    // Empty when the line must be skipped.
    std::optional<DirStatsRecord> read;
  };
  // The latest time that can be held. As one count of nanoseconds it has 28 digits, far more than
  // 64 bits hold, so the parser has to treat seconds and nanoseconds apart. One nanosecond more,
  // the "/too-late" row, is refused.
  const base::FileTime max_time{std::numeric_limits<std::int64_t>::max(), 999'999'999};
  // The columns follow different rules: a plus sign is fine before the modification time
  // (+1000000007 is 1 s and 7 ns) but not before the storing time. Leading zeros don't count
  // towards overflow, however many there are.
  const Row rows[] = {
      {"d = - 5 1 2 3 /with a space", record("/with a space", 5)},
      {"d = +1000000007 5 1 2 3 /plus", record("/plus", 5, base::FileTime{1, 7})},
      {"d = 000000000000000000000000000000000001 5 1 2 3 /zeros", record("/zeros", 5, base::FileTime{0, 1})},
      {"d = 9223372036854775807999999999 9223372036854775807 1 2 3 /max",
       DirStatsRecord{.stats = {.path = "/max", .folders = 1, .files = 2, .size = 3, .complete = true,
                                .modified = max_time},
                      .stored = {.seconds = std::numeric_limits<std::int64_t>::max(), .nanoseconds = 0}}},
      {"d = - 5 1 2 3 /crlf\r", record("/crlf", 5)},
      {"d = 9223372036854775808000000000 5 1 2 3 /too-late", std::nullopt},
      {"d = - 9223372036854775808 1 2 3 /stored-too-late", std::nullopt},
      {"d = + 5 1 2 3 /lone-plus", std::nullopt},
      {"d = -5 5 1 2 3 /negative", std::nullopt},
      {"d = 1e9 5 1 2 3 /exponent", std::nullopt},
      {"d = - +5 1 2 3 /signed-count", std::nullopt},
      {"d = - 5 1 2 18446744073709551616 /too-big", std::nullopt},
      {"d = - 5  1 2 3 /double-blank", std::nullopt},
      {"d = - 5 1 2 3 ", std::nullopt},   // empty path
      {"d = - 5 1 2 /short", std::nullopt},
      {" d = - 5 1 2 3 /leading-blank", std::nullopt},  // lines are not trimmed
      {"d= - 5 1 2 3 /no-blank", std::nullopt},
      {"x = - 5 1 2 3 /other-key", std::nullopt},
  };
  for (const Row& row : rows) {
    // Each line between two good ones: only it may go missing.
    const std::string text = "\xEF\xBB\xBF# comment\n" + kVersionLine + "d = - 1 0 0 0 /before\n" + row.line +
                             "\n\nd = - 2 0 0 0 /after\n";
    // The text also starts with a UTF-8 byte order mark and a comment, and has a blank line after
    // the row. None of these may hide the version line or add a record.
    const std::vector<DirStatsRecord> read = parse_dir_stats(text, kFingerprint);
    // Stops the test on a wrong count, because the checks below index into the result.
    ASSERT_EQ(read.size(), row.read ? 3u : 2u) << row.line;
    EXPECT_EQ(read.front().stats.path, "/before") << row.line;
    EXPECT_EQ(read.back().stats.path, "/after") << row.line;
    if (row.read) {
      EXPECT_EQ(read[1], *row.read) << row.line;
    }
  }
}

class DirStatsFile : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    reset_dir_stats_cache_for_tests();
    // Points the file below the test's own directory, so that no real configuration is read or
    // overwritten.
    env_.set("XDG_CONFIG_HOME", home_.path().string());
  }
  void TearDown() override {
    reset_dir_stats_cache_for_tests();
    SettingsTest::TearDown();
  }
  quorin::testing::TempDir home_;
  quorin::testing::EnvGuard env_;
};

// What a run computed goes to the file at exit and into the next run's cache;
// a path read twice keeps its first line, and what the new run computed
// before the load stays as computed.
TEST_F(DirStatsFile, CarriesTheCacheToTheNextRun) {
  // The second path contains a line that reads like a version line of another format. Unescaped,
  // it would void the whole file. The last walk is incomplete and must not reach the file.
  const DirStats walks[] = {
      walk_of_count("/home/u/a b", 4),
      walk_of_count("/home/u/x\nv = 2 0", 1),
      walk_of_count(" /lead", 2),
      walk_of_count("/home/u/cancelled", 9, false),
  };
  store_dir_stats(walks);
  ASSERT_TRUE(write_dir_stats());
  const std::string written = read_app_file(kDirStatsFileName).value();
  EXPECT_EQ(written.find("cancelled"), std::string::npos) << written;

  // Stands for the end of the first run: from here on the counts can only come from the file or
  // from the new walk.
  reset_dir_stats_cache_for_tests();
  // Adds a second line for a path that the file already has, with counts of 7 instead of 4.
  ASSERT_TRUE(write_app_file(kDirStatsFileName, written + "d = - 1 7 7 7 /home/u/a b\n"));
  // Has 8 where the file has 2 for the same path, and is stored before the load.
  const DirStats computed[] = {walk_of_count(" /lead", 8)};
  store_dir_stats(computed);
  read_dir_stats();

  std::vector<DirStatsRecord> cached = dir_stats_records();
  std::ranges::sort(cached, {}, [](const DirStatsRecord& r) { return r.stats.path; });
  // The cancelled walk is missing, and neither the doubled line nor the newly computed path adds
  // an entry.
  ASSERT_EQ(cached.size(), 3u);
  // " /lead" sorts first because a blank comes before a slash. It keeps the 8 of the new run, and
  // the next entry keeps the 4 of its first line.
  EXPECT_EQ(cached[0].stats, computed[0]);
  EXPECT_EQ(cached[1].stats, walks[0]);
  EXPECT_EQ(cached[2].stats, walks[1]);
  EXPECT_EQ(dir_stats_cache_policy_key(), dir_stats_policy_key());
}

// Changing what counts as hidden between two runs changes the fingerprint:
// the next start loads nothing, yet aligns the cache's policy key.
TEST_F(DirStatsFile, AFileOfOtherVisibilitySettingsLoadsNothing) {
  const DirStats walked[] = {walk_of_count("/p", 1)};
  store_dir_stats(walked);
  ASSERT_TRUE(write_dir_stats());
  reset_dir_stats_cache_for_tests();
  // Flipping the setting, rather than giving it a fixed value, guarantees a change whatever it was
  // before.
  set_hide_system_noise(!hide_system_noise());
  read_dir_stats();
  EXPECT_EQ(dir_stats_count(), 0u);
  EXPECT_EQ(dir_stats_cache_policy_key(), dir_stats_policy_key());
  // The load has already taken over the current key, so the next check finds no change and would
  // not throw away walks stored in the meantime.
  EXPECT_FALSE(reset_dir_stats_on_policy_change());
}

TEST_F(DirStatsFile, AMissingFileStillAlignsThePolicyKey) {
  read_dir_stats();
  EXPECT_EQ(dir_stats_count(), 0u);
  EXPECT_EQ(dir_stats_cache_policy_key(), dir_stats_policy_key());
}

TEST_F(DirStatsFile, AnEmptyCacheStillWritesTheFile) {
  ASSERT_TRUE(write_dir_stats());
  // The expected text uses the fingerprint of the settings in force, again padded to 16 digits.
  EXPECT_EQ(read_app_file(kDirStatsFileName),
            fmt::format("# quorin 递归目录统计缓存（可重建，删除无害）。格式见 ui/dir_stats。\nv = 1 {:016x}\n",
                        visibility_fingerprint()));
}

TEST_F(DirStatsFile, AFailedWriteIsLogged) {
  // The configuration directory is now a regular file, so nothing can be created below it. Unlike
  // removed permissions, this makes the write fail for root too.
  env_.set("XDG_CONFIG_HOME", home_.write("file", "x").string());
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(write_dir_stats());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("write_dir_stats: writing dirstats.ini failed: "), std::string::npos) << err;
}

}  // namespace
}  // namespace quorin::store
