#include <gtest/gtest.h>

#include <ctime>

#include "fs/english_texts.h"
#include "support/env_guard.h"
#include "ui/chrome/activity/activity_entry_text.h"
#include "ui/chrome/activity/activity_rows.h"
#include "ui/chrome/activity/activity_search_index.h"

namespace quorin::ui {
namespace {

using store::ActivityKind;

// Central European time, one hour east of UTC in winter.
class CentralEurope {
 public:
  CentralEurope() {
    env_.set("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
  }

 private:
  struct Reread {
    ~Reread() { tzset(); }
  };
  Reread reread_;
  quorin::testing::EnvGuard env_;
};

// 2024-01-10 00:00 in that zone.
constexpr std::int64_t kMidnight = 1704841200;

store::ActivityEntry entry(std::uint64_t id, std::int64_t time, ActivityKind kind = ActivityKind::paste,
                           std::vector<std::string> names = {}) {
  store::ActivityEntry e;
  e.id = id;
  e.time = time;
  e.kind = kind;
  e.succeeded = names.empty() ? 1 : names.size();
  e.names = std::move(names);
  return e;
}

std::vector<std::string> labels(const ActivityList& list) {
  std::vector<std::string> out;
  for (const ActivityListRow& row : list.rows) out.push_back(row.header ? row.day_label : std::to_string(row.entry_id));
  return out;
}

class ActivityRows : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english_;
  CentralEurope zone_;
  ActivitySearchIndex index_;  // one for every build of a test: a filled index answers as an empty one
};

TEST_F(ActivityRows, DayHeadersStartAtLocalMidnight) {
  const std::int64_t today = local_day(kMidnight + 3600);
  const std::deque<store::ActivityEntry> log = {
      entry(4, kMidnight + 60),           // today
      entry(3, kMidnight),                // local midnight: already today
      entry(2, kMidnight - 1),            // a second before: yesterday
      entry(1, kMidnight - 3 * 86400),    // 2024-01-07
  };
  const ActivityList list = build_activity_list(log, {.today = today}, index_);
  EXPECT_EQ(labels(list), (std::vector<std::string>{"Today", "4", "3", "Yesterday", "2", "2024-01-07", "1"}));
  EXPECT_EQ(format_clock_time(to_local_time(kMidnight)), "00:00");
}

// Each time takes the offset of its own instant, so the hour after a
// change of offset reads right.
TEST(ActivityClock, ReadsTheClockOnBothSidesOfAChangeOfOffset) {
  // The zone is read again once the old TZ is back.
  struct Reread {
    ~Reread() { tzset(); }
  } reread;
  quorin::testing::EnvGuard env;
  env.set("TZ", "Europe/Berlin");
  tzset();
  constexpr std::int64_t kSpring = 1711846800;  // 2024-03-31 01:00 UTC
  constexpr std::int64_t kAutumn = 1729990800;  // 2024-10-27 01:00 UTC
  const struct {
    std::int64_t time;
    const char* clock;
  } cases[] = {{kSpring - 60, "01:59"}, {kSpring, "03:00"}, {kAutumn - 60, "02:59"}, {kAutumn, "02:00"}};
  for (const auto& c : cases) EXPECT_EQ(format_clock_time(to_local_time(c.time)), c.clock) << c.time;
}

TEST_F(ActivityRows, SearchCategoriesAndUndo) {
  std::deque<store::ActivityEntry> log = {
      entry(5, kMidnight, ActivityKind::del_perm, {"/tmp/old.log"}),
      entry(4, kMidnight, ActivityKind::paste, {"/home/me/docs/Report.pdf"}),
      entry(3, kMidnight, ActivityKind::copy, {"/home/me/a.txt"}),
      entry(2, kMidnight, ActivityKind::theme_out),
  };
  log[0].seen = true;
  const std::int64_t today = local_day(kMidnight);
  const struct {
    ActivityListQuery query;
    std::vector<std::string> rows;
  } cases[] = {
      // The text says "Pasted 1 item": only the path names the file.
      {{.search = "report.pdf", .today = today}, {"Today", "4"}},
      {{.search = "docs/rep", .today = today}, {"Today", "4"}},
      {{.search = "nothing", .today = today}, {}},
      {{.category = ActivityCategory::Deleted, .today = today}, {"Today", "5"}},
      {{.category = ActivityCategory::Files, .today = today}, {"Today", "4", "3"}},
      {{.category = ActivityCategory::Notices, .today = today}, {"Today", "2"}},
  };
  for (const auto& c : cases) {
    const ActivityList list = build_activity_list(log, c.query, index_);
    EXPECT_EQ(labels(list), c.rows) << c.query.search;
    EXPECT_EQ(list.total, 4U);
    EXPECT_EQ(list.unread, 3U);
  }

  // The newest undo record offers Undo (depth 1); an older one Undo to
  // here, which undoes the newer one too; a permanent deletion none.
  const ActivityList list = build_activity_list(log, {.today = today, .undo_links = {4, 3}}, index_);
  ASSERT_EQ(list.rows.size(), 5U);
  EXPECT_TRUE(list.rows[1].not_undoable);
  EXPECT_FALSE(list.rows[1].undoable());
  EXPECT_EQ(list.rows[2].undo_depth, 1U);
  EXPECT_EQ(list.rows[3].undo_depth, 2U);
  EXPECT_EQ(list.rows[2].location, "/home/me/docs");
  EXPECT_EQ(list.rows[2].reveal, "/home/me/docs/Report.pdf");
  EXPECT_FALSE(list.rows[4].location);

  // An undone entry is undoable no more.
  log[1].undone = true;
  EXPECT_FALSE(build_activity_list(log, {.today = today, .undo_links = {4, 3}}, index_).rows[2].undoable());
}

// One pixel per byte.
float bytes(std::string_view s) { return static_cast<float>(s.size()); }

TEST(ActivityDetail, FitsByShorteningTheDestinationThenDroppingNames) {
  const ActivityDetail detail{.names = {"one.txt", "two.txt", "three.txt"}, .item_count = 5,
                              .destination = "/srv/data/projects/2024/reports"};
  const std::string full = "one.txt, two.txt, three.txt +2 · /srv/data/projects/2024/reports";
  const struct {
    float width;
    const char* line;
  } cases[] = {
      {1000, full.c_str()},
      {static_cast<float>(full.size()) - 1, "one.txt, two.txt, three.txt +2 · srv/…/projects/2024/reports"},
      {58, "one.txt, two.txt, three.txt +2 · srv/…/2024/reports"},
      // No k fits: the last component, then names from the end.
      {40, "one.txt, two.txt +3 · …/reports"},
      {5, "one.txt +4 · …/reports"},
  };
  for (const auto& c : cases) EXPECT_EQ(fit_activity_detail(detail, c.width, bytes), c.line) << c.width;
}

TEST(ActivityDetail, TwoComponentsSkipTheBisectionAndBackslashIsAName) {
  const ActivityDetail two{.names = {"a.txt", "b.txt"}, .item_count = 2, .destination = "/home/me"};
  EXPECT_EQ(fit_activity_detail(two, 20, bytes), "a.txt +1 · …/me");
  const ActivityDetail odd{.names = {"x"}, .item_count = 1, .destination = "/data/a\\b\\c/d\\e"};
  EXPECT_EQ(fit_activity_detail(odd, 12, bytes), "x · …/d\\e");
}

TEST(ActivityDetail, EmptyAndHugePathsStillGiveALine) {
  store::ActivityEntry e = entry(1, kMidnight, ActivityKind::copy, {"", std::string(5000, 'n')});
  e.succeeded = 2;
  ActivitySearchIndex index;
  const ActivityList list = build_activity_list({e}, {}, index);
  ASSERT_EQ(list.rows.size(), 2U);
  const ActivityDetail& d = list.rows[1].detail;
  ASSERT_EQ(d.names.size(), 1U);  // the empty path has no name
  const std::string line = fit_activity_detail(d, 100, bytes);
  EXPECT_EQ(line, std::string(5000, 'n') + " +1");  // one name stays; the painter cuts it
}

TEST(ActivitySearchIndex, FindsAnyTextOfTheEntryButNeverAcrossTwo) {
  store::ActivityEntry e;
  e.id = 7;
  e.kind = store::ActivityKind::copy;
  e.succeeded = 1;
  e.names = {"/home/me/Ärger/Plan.TXT"};
  e.folder = "/backup/Week";
  const struct {
    const char* needle;
    bool found;
  } cases[] = {
      {"copied 1", true},         // the entry's text
      {"plan.txt", true},         // a name, lower-cased
      {"ärger/plan", true},       // beyond ASCII too
      {"backup/week", true},      // the folder
      {"disk full", true},        // the failure reason given
      {"1 item\n/home", false},   // a line feed never joins two texts
      {"", true},
      {"nowhere", false},
  };
  ActivitySearchIndex index;
  for (const auto& c : cases) {
    EXPECT_EQ(activity_index_finds(index, e, "Copied 1 item", "Disk full", c.needle), c.found) << c.needle;
    EXPECT_EQ(activity_index_holds(index, 7, c.needle), c.found) << c.needle;
  }
  EXPECT_EQ(activity_index_holds(index, 8, "plan"), std::nullopt);
}

}  // namespace
}  // namespace quorin::ui
