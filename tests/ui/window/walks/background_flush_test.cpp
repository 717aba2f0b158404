/*
 * Checks how results of background loads move from the channels through the inbox into the tabs.
 * Each flush works within a time budget and keeps a minimum gap to the one before; what does not
 * fit stays in the inbox, with a deadline for the next run. The tests control time through a clock
 * they pass in, so the point where a run stops is exact. The fixture sends results straight into
 * the channels, with empty load starters, and resets the settings and the statistics cache around
 * each test.
 */
#include "ui/window/walks/background_flush.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/settings/settings_reset.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"
#include "ui/kit/loads/background_inbox.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using std::chrono::milliseconds;

// A clock that moves on by `step` every time it is read, so a budget runs
// out after a known number of reads.
class SteppingClock final : public base::Clock {
 public:
  explicit SteppingClock(milliseconds step) : step_(step) {}
  // Returns the time before the step, so the first read gives the clock's zero and the second
  // gives one step. Code that reads the clock more often therefore runs out of budget sooner, and
  // the expectations depend on that.
  base::SteadyTime now() const override {
    const base::SteadyTime at = at_;
    at_ += step_;
    return at;
  }
  base::WallTime wall_now() const override { return {}; }

 private:
  milliseconds step_;
  // Mutable because now() is const in the interface but has to move the time on.
  mutable base::SteadyTime at_{};
};

struct FlushFolders : quorin::testing::TempDir {
  FlushFolders() {
    mkdir("a");
    mkdir("b");
    write("file.txt", "x");
  }
};

// The path is built before the name is moved into the entry; the other way round it would end in
// an empty or unspecified name.
std::vector<fs::DirEntry> files_in(const std::string& folder, std::vector<std::string> names) {
  std::vector<fs::DirEntry> out;
  for (std::string& name : names) {
    fs::DirEntry e;
    e.path = folder + "/" + name;
    e.name = std::move(name);
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<fs::DirEntry> numbered_files(const std::string& folder, std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) names.push_back("f" + std::to_string(i));
  return files_in(folder, std::move(names));
}

// Files and size get the same number, so one argument is enough to tell two results apart. The
// result is marked complete.
store::DirStats complete_stats(const std::string& path, std::uint64_t count) {
  store::DirStats stats;
  stats.path = path;
  stats.files = count;
  stats.size = count;
  stats.complete = true;
  return stats;
}

// Reads names in display order: a row holds only an index into the tab's entries, and sorting or
// filtering shows in the rows.
std::vector<std::string> row_names(const Tab& tab) {
  std::vector<std::string> out;
  for (const fs::ViewRow& r : tab.rows) out.push_back(tab.entries[r.entry].name);
  return out;
}

class BackgroundFlush : public ::testing::Test {
 protected:
  void SetUp() override {
    store::reset_all_settings_for_tests();
    store::reset_dir_stats_cache_for_tests();
    env_.set("XDG_CONFIG_HOME", config_.path().string());
  }
  void TearDown() override {
    store::reset_dir_stats_cache_for_tests();
    store::reset_all_settings_for_tests();
  }

  Tab& tab() { return active_tab(focused_pane(ui)); }
  std::string sub(std::string_view name) const { return (dir.path() / name).string(); }
  // Stamps the result with the tab's present load generation, so it counts as an answer to the
  // tab's current load.
  void send_children(const std::string& folder, std::vector<fs::DirEntry> entries) {
    ui.frame.loads.children->send(fs::ChildLoadResult{
        .path = folder, .entries = std::move(entries), .generation = tab().load_generation, .status = fs::kListed});
  }
  // The generation is the caller's choice, which lets a test send statistics that belong to no
  // tab.
  void send_stats(std::uint64_t generation, store::DirStats stats) {
    ui.frame.loads.stats->send({.stats = std::move(stats), .generation = generation, .index = 0});
  }
  bool flush(const base::Clock& clock) { return flush_background_results(ui, ctx, LoadStarters{}, clock); }

  FlushFolders dir;
  ui::TabContext ctx;
  quorin::testing::TempDir config_;
  quorin::testing::EnvGuard env_;
  // Built from ctx and dir, so both must be declared above it: members are initialized in the
  // order of their declaration.
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
};

TEST_F(BackgroundFlush, ABigFolderLandsInChunksAndOnlyTheLastMarksItLoaded) {
  // Each read of the clock takes 7 ms, so every run has room for one chunk
  // and runs are more than 16 ms apart.
  const SteppingClock clock(milliseconds(7));
  const std::string a = sub("a");
  send_children(a, numbered_files(a, 1000));
  std::vector<std::size_t> sizes;
  std::vector<bool> loaded;
  // The 1000 entries land as three chunks of 256 and a last one of 232. The first three runs leave
  // work behind and set a deadline; the fourth finishes, marks the folder loaded and sets none.
  for (int run = 0; run < 4; ++run) {
    EXPECT_TRUE(flush(clock));
    sizes.push_back(tab().children.at(a).size());
    loaded.push_back(tab().loaded_folders.contains(a));
    EXPECT_EQ(ui.frame.inbox.flush_again_at.has_value(), run < 3);
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{256, 512, 768, 1000}));
  EXPECT_EQ(loaded, (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(flush(clock));
}

TEST_F(BackgroundFlush, ARunTooSoonAfterTheLastOnlySetsTheDeadline) {
  base::FakeClock clock;
  // No tab has this generation, so the result changes no view and the test is about timing alone.
  send_stats(tab().load_generation + 1000, complete_stats(sub("a"), 1));
  flush(clock);
  const base::SteadyTime first = clock.now();
  EXPECT_FALSE(ui.frame.inbox.flush_again_at);  // nothing left

  send_stats(tab().load_generation + 1000, complete_stats(sub("a"), 1));
  // Only 10 of the 16 ms have passed, so the result waits in the inbox and the deadline counts
  // from the first run, not from this call. The 6 ms added further down reach exactly 16, which is
  // enough.
  clock.advance(milliseconds(10));
  EXPECT_FALSE(flush(clock));
  EXPECT_EQ(ui.frame.inbox.stats.size(), 1U);  // untouched
  EXPECT_EQ(ui.frame.inbox.flush_again_at, first + milliseconds(16));

  clock.advance(milliseconds(6));
  flush(clock);
  EXPECT_TRUE(ui.frame.inbox.stats.empty());
  EXPECT_FALSE(ui.frame.inbox.flush_again_at);
}

TEST_F(BackgroundFlush, StatisticsNoTabWantsAreKeptOnlyWhenTheBudgetRanOut) {
  const std::uint64_t gone = tab().load_generation + 1000;
  {
    base::FakeClock clock;  // never out of budget
    send_stats(tab().load_generation, complete_stats(sub("a"), 1));
    send_stats(gone, complete_stats(sub("b"), 1));
    flush(clock);
    EXPECT_TRUE(ui.frame.inbox.stats.empty());
  }
  // The next clock starts from its own zero. Forgetting the last run keeps the 16 ms gap from
  // holding back the flush below.
  ui.frame.inbox.last_flush.reset();
  // 9 ms a read: after one result the 8 ms are spent.
  const SteppingClock clock(milliseconds(9));
  send_stats(tab().load_generation, complete_stats(sub("a"), 2));
  send_stats(tab().load_generation, complete_stats(sub("b"), 2));
  send_stats(gone, complete_stats(sub("b"), 3));
  flush(clock);
  // The first result uses up the budget, so the second one for the same tab is put back ahead of
  // the one no tab wants. With budget to spare, as above, the unwanted one is dropped.
  std::vector<std::uint64_t> left;
  for (const fs::DirStatsMessage& m : ui.frame.inbox.stats) left.push_back(m.generation);
  EXPECT_EQ(left, (std::vector<std::uint64_t>{tab().load_generation, gone}));  // the interrupted group first
  EXPECT_TRUE(ui.frame.inbox.flush_again_at);
}

TEST_F(BackgroundFlush, OnlyATabSortedByAStatisticIsSortedAgain) {
  for (const fs::SortKey key : {fs::SortKey::Files, fs::SortKey::Name}) {
    SCOPED_TRACE(int(key));
    // Both passes share one UI state, so the second would otherwise be measured against the first
    // pass's run.
    ui.frame.inbox.last_flush.reset();
    tab().sort_key = key;
    fs::rebuild_view(tab());
    ASSERT_EQ(row_names(tab()), (std::vector<std::string>{"a", "b", "file.txt"}));
    const std::uint64_t generation = tab().layout_generation;
    base::FakeClock clock;
    // The key's number makes the count differ between the passes, so the second result is not a
    // repeat of the first.
    send_stats(tab().load_generation, complete_stats(sub("a"), 100 + static_cast<std::uint64_t>(key)));
    flush(clock);
    // Sorted by files, folder a with its 100 or more moves behind b, which has no count yet, while
    // the file stays last. Sorted by name, an unchanged layout generation shows that the rows were
    // not built again.
    if (key == fs::SortKey::Files) {
      EXPECT_EQ(row_names(tab()), (std::vector<std::string>{"b", "a", "file.txt"}));
    } else {
      EXPECT_EQ(tab().layout_generation, generation);
    }
  }
}

TEST_F(BackgroundFlush, AFilteredExpandedTabIsRebuiltWithTheFilter) {
  // The expanded view is what gives the children of a their own rows, so without it neither name
  // could appear and the filter would go unchecked.
  tab().expanded_view = true;
  tab().filter_text = "x";
  fs::rebuild_view(tab());
  base::FakeClock clock;
  const std::string a = sub("a");
  send_children(a, files_in(a, {"x1", "y1"}));
  flush(clock);
  const std::vector<std::string> rows = row_names(tab());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "x1"), rows.end());
  EXPECT_EQ(std::find(rows.begin(), rows.end(), "y1"), rows.end());
}

TEST(ChildrenPerRun, TheNextRunLandsWhatFitsTheBudgetAtTheLastPace) {
  using std::chrono::microseconds;
  struct Case {
    std::size_t landed;
    microseconds spent;
    std::size_t next;
  };
  // The scaled rows fit landed × 6000 / spent: 2048 × 6000 / 12000 is 1024, and 1024 × 6000 / 8000
  // is 768. For 256 in 60000 that would be 25, so the lower limit of one chunk applies.
  const Case cases[] = {
      {0, microseconds(0), kChildEntriesPerRun},          // nothing measured yet
      {2048, microseconds(0), kChildEntriesPerRun},       // a clock that did not move
      {2048, microseconds(3000), kChildEntriesPerRun},    // fast: the full count
      {2048, microseconds(12000), 1024},                  // twice the budget: half as many
      {1024, microseconds(8000), 768},
      {256, microseconds(60000), fs::kChildChunkSize},    // never less than one chunk
  };
  for (const Case& c : cases) {
    EXPECT_EQ(children_per_run_after(c.landed, c.spent), c.next) << c.landed << " in " << c.spent.count() << " us";
  }
}

}  // namespace
}  // namespace quorin::ui
