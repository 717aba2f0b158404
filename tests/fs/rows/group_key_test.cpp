/*
 * Checks which group an entry falls into when rows are grouped by date, size, initial, type or
 * extension, and how groups are ordered. Entries are built in memory and passed to group_key_for,
 * whose keys are compared with expected ones. The date test needs its time zone set before local
 * times or the current day are worked out.
 */
#include "fs/rows/group_key.h"

#include <algorithm>
#include <ctime>

#include <gtest/gtest.h>

#include "support/env_guard.h"

namespace quorin::fs {
namespace {

// Runs a test in a fixed time zone nine hours east of UTC, where local and
// UTC days differ for most of the morning.
class LocalZone {
 public:
  LocalZone() {
    // POSIX counts TZ offsets westward, so "-9" means nine hours ahead of UTC. The tzset call
    // makes the C library take up the new value.
    env_.set("TZ", "JST-9");
    tzset();
  }
  ~LocalZone() { tzset(); }

 private:
  quorin::testing::EnvGuard env_;
};

// Uses the process time zone through mktime, so call it while a LocalZone is alive. std::tm counts
// years from 1900 and months from 0; tm_isdst of -1 leaves the daylight-saving question to the
// library.
std::int64_t local_time(int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

DirEntry file_at(std::optional<std::int64_t> seconds) {
  DirEntry e;
  e.name = "f";
  if (seconds) e.modified = FileTime{*seconds, 0};
  return e;
}

TEST(GroupKeyTest, DateBucketsCountLocalCalendarDays) {
  LocalZone zone;
  // 00:30 local on 2 January is still 1 January in UTC.
  const base::FakeClock clock(base::WallTime(std::chrono::seconds(local_time(2026, 1, 2, 0, 30))));
  const std::int64_t today = local_today(clock);
  struct Case {
    std::optional<std::int64_t> modified;
    GroupKey key;
  };
  // Buckets follow calendar dates, not elapsed hours: 23:59 on 1 January is only 31 minutes before
  // the clock, yet it counts as yesterday, bucket 4. The pairs around 7, 30 and 180 days pin the
  // first day of each older bucket.
  const Case cases[] = {
      {local_time(2026, 1, 1, 23, 59), GroupKey::date(4)},
      {local_time(2026, 1, 2, 0, 1), GroupKey::date(5)},
      {local_time(2026, 1, 9, 12, 0), GroupKey::date(5)},    // next week counts as today
      {local_time(2025, 12, 27, 0, 0), GroupKey::date(3)},   // 6 days
      {local_time(2025, 12, 26, 23, 59), GroupKey::date(2)}, // 7 days
      {local_time(2025, 12, 4, 0, 0), GroupKey::date(2)},    // 29 days
      {local_time(2025, 12, 3, 23, 59), GroupKey::date(1)},  // 30 days
      {local_time(2025, 7, 7, 0, 0), GroupKey::date(1)},     // 179 days
      {local_time(2025, 7, 6, 23, 59), GroupKey::date(0)},   // 180 days
      {std::nullopt, GroupKey::other()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(group_key_for(file_at(c.modified), GroupBy::Modified, today), c.key)
        << (c.modified ? *c.modified : -1);
  }
}

TEST(GroupKeyTest, SizeInitialAndExtensionKeys) {
  const auto key = [](GroupBy by, std::string name, std::uint64_t size = 1, bool folder = false) {
    DirEntry e;
    // The path must be built before name is moved from on the next line.
    e.path = "/d/" + name;
    e.name = std::move(name);
    e.size = size;
    e.is_folder = folder;
    e.kind_text = folder ? "Folder" : "File";
    return group_key_for(e, by, 0);
  };
  // Empty files have a bucket of their own. Lower limits are inclusive: 10,240 is 10 * 1024 and
  // opens bucket 2, and 1,073,741,824 is 1024 cubed and opens bucket 5.
  EXPECT_EQ(key(GroupBy::Size, "a", 0), GroupKey::size(0));
  EXPECT_EQ(key(GroupBy::Size, "a", 10'239), GroupKey::size(1));
  EXPECT_EQ(key(GroupBy::Size, "a", 10'240), GroupKey::size(2));
  EXPECT_EQ(key(GroupBy::Size, "a", 1'073'741'823), GroupKey::size(4));
  EXPECT_EQ(key(GroupBy::Size, "a", 1'073'741'824), GroupKey::size(5));
  EXPECT_EQ(key(GroupBy::Size, "dir", 0, true), GroupKey::folders());
  EXPECT_EQ(key(GroupBy::Type, "dir", 0, true), GroupKey::folders());
  // Grouping by initial treats folders like files, unlike size and type, which put them in one
  // group.
  EXPECT_EQ(key(GroupBy::Initial, "dir", 0, true), GroupKey::initial_of(U'D'));

  // Letters are upper-cased, digits share "#", and a Chinese character goes under its pinyin
  // initial. Names that fit no letter or digit, the empty name included, go under "~".
  const std::pair<std::string, char32_t> initials[] = {
      {"apple", U'A'}, {"Apple", U'A'}, {"émile", U'~'}, {"_x", U'~'},  {"\xF0\x9F\x98\x80", U'~'},
      {"9lives", U'#'}, {"北京", U'B'}, {"ßig", U'S'},    {"", U'~'},
  };
  for (const auto& [name, initial] : initials) {
    EXPECT_EQ(key(GroupBy::Initial, name), GroupKey::initial_of(initial)) << name;
  }

  // Only the part after the last dot counts, in lower case. A leading dot, a trailing dot, no dot,
  // or bytes that are not valid UTF-8 give the "other" group.
  EXPECT_EQ(key(GroupBy::Extension, "a.TXT"), GroupKey::text_of("txt"));
  EXPECT_EQ(key(GroupBy::Extension, "a.tar.GZ"), GroupKey::text_of("gz"));
  EXPECT_EQ(key(GroupBy::Extension, ".profile"), GroupKey::other());
  EXPECT_EQ(key(GroupBy::Extension, "a."), GroupKey::other());
  EXPECT_EQ(key(GroupBy::Extension, "README"), GroupKey::other());
  EXPECT_EQ(key(GroupBy::Extension, "a.\xff"), GroupKey::other());
}

TEST(GroupKeyTest, FoldersFirstAndOtherLastInEitherDirection) {
  const GroupKey keys[] = {GroupKey::other(), GroupKey::text_of("b"), GroupKey::folders(), GroupKey::text_of("a10"),
                           GroupKey::text_of("a9")};
  for (const bool ascending : {true, false}) {
    std::vector<GroupKey> sorted(std::begin(keys), std::end(keys));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const GroupKey& a, const GroupKey& b) { return compare_group_keys(a, b, ascending) < 0; });
    std::vector<GroupKey> want{GroupKey::folders(), GroupKey::text_of("a9"), GroupKey::text_of("a10"),
                               GroupKey::text_of("b"), GroupKey::other()};
    // Only the middle turns round: descending gives folders, b, a10, a9, other.
    if (!ascending) std::reverse(want.begin() + 1, want.end() - 1);
    EXPECT_EQ(sorted, want) << ascending;
  }
  // Keys of different kinds are ordered by kind before value, since date 5 comes ahead of size 0.
  EXPECT_TRUE(compare_group_keys(GroupKey::date(5), GroupKey::size(0), true) < 0);
}

}  // namespace
}  // namespace quorin::fs
