/*
 * Checks how folder sizes reach the rows of a listing, from the first request to the cached
 * answer. request_focused_folder_sizes takes what it can from the cache and starts walks for the
 * rest; results arrive on the window's stats channel, and land_folder_stats moves them into the
 * entries and, when complete, into the cache. Cache and settings outlive a window, so the fixture
 * resets both around each test. Cached sizes hold only under the hidden-items rules they were
 * counted with, which a policy key stands for.
 */
#include "ui/chrome/tabs/folder_sizes.h"

#include <gtest/gtest.h>

#include "base/clock.h"

#include <chrono>
#include <string>
#include <vector>

#include "fs/english_texts.h"
#include "fs/rows/row_cell_texts.h"
#include "fs/stats/dir_stats_job.h"
#include "store/app_data.h"
#include "store/dirstats/dir_stats_cache.h"
#include "store/dirstats/dirstats_ini.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// Budgets never run out on it: every result lands in one call.
const base::FakeClock frozen_clock;

// Three folders: "a" with 2 files (3 bytes) and a sub-folder, "b" empty,
// "c" with one 10-byte file; and a file beside them.
struct Tree : quorin::testing::TempDir {
  Tree() {
    write("a/one", "x");
    write("a/inner/two", "yy");
    mkdir("b");
    write("c/ten", "0123456789");
    write("file.txt", "x");
  }
};

// Nine files counted in `path`.
store::DirStats counted(const std::string& path, bool complete) {
  store::DirStats stats;
  stats.path = path;
  stats.files = 9;
  stats.complete = complete;
  return stats;
}

class FolderSizes : public ::testing::Test {
 protected:
  void SetUp() override {
    store::reset_all_settings_for_tests();
    store::reset_dir_stats_cache_for_tests();
    // Points the store's config folder at a temporary one, so that a test neither reads nor writes
    // the user's own files.
    env_.set("XDG_CONFIG_HOME", config_.path().string());
  }
  void TearDown() override {
    store::reset_dir_stats_cache_for_tests();
    store::reset_all_settings_for_tests();
  }

  UiState open_window() { return new_ui_state(ctx, tree.path().string(), [] {}, 800.0F); }

  // The reference points into the active tab's entries, so fetch it again after anything that may
  // replace them. A missing name throws, which fails the test and tells the name.
  static const fs::DirEntry& entry(UiState& ui, std::string_view name) {
    for (const fs::DirEntry& e : active_tab(focused_pane(ui)).entries) {
      if (e.name == name) return e;
    }
    throw std::runtime_error("no entry " + std::string(name));
  }

  // Waits for `folders` complete results (a blocking receive, not a sleep)
  // and lands everything that came.
  static void land_walks(UiState& ui, std::size_t folders) {
    // The messages are taken off the channel to count them, then sent back so that one landing
    // call handles them together. Incomplete results do not count towards `folders` but are kept
    // and landed too.
    std::vector<fs::DirStatsMessage> got;
    std::size_t complete = 0;
    while (complete < folders) {
      auto message = ui.frame.loads.stats->recv_for(std::chrono::seconds(30));
      // A fatal assertion leaves just this helper; the test that called it goes on.
      ASSERT_TRUE(message) << "no walk result";
      complete += message->stats.complete ? 1 : 0;
      got.push_back(std::move(*message));
    }
    for (auto& m : got) ui.frame.loads.stats->send(std::move(m));
    land_folder_stats(window_panes(ui), ui::TabContext{}, frozen_clock);
  }

  Tree tree;
  ui::TabContext ctx;
  quorin::testing::TempDir config_;
  quorin::testing::EnvGuard env_;
};

TEST_F(FolderSizes, WalksFillTheRowsAndTheCacheThenTheCacheAnswers) {
  UiState ui = open_window();
  request_focused_folder_sizes(window_panes(ui), ctx);
  EXPECT_EQ(fs::row_cell_texts(entry(ui, "a"), "").cells[4], "\u2026");
  land_walks(ui, 3);
  const fs::DirEntry& a = entry(ui, "a");
  EXPECT_EQ(a.count_state, fs::kCountKnown);
  // The counts take in the whole subtree: inner is the one folder, one and inner/two are the two
  // files, and 1 + 2 bytes make 3.
  EXPECT_EQ(a.folders_below, 1U);
  EXPECT_EQ(a.files_below, 2U);
  EXPECT_EQ(a.bytes_below, 3U);
  EXPECT_EQ(entry(ui, "c").bytes_below, 10U);
  EXPECT_EQ(store::dir_stats_count(), 3U);

  // A second window on the same folder knows the sizes before any walk.
  UiState again = open_window();
  request_focused_folder_sizes(window_panes(again), ctx);
  // Nothing has been landed for this window, so the figures must come from the cache.
  EXPECT_EQ(entry(again, "a").count_state, fs::kCountKnown);
  EXPECT_EQ(entry(again, "a").files_below, 2U);
  EXPECT_EQ(entry(again, "file.txt").count_state, fs::kNothingToCount);
}

TEST_F(FolderSizes, AFolderChangedSinceItWasCachedIsWalkedAgain) {
  UiState ui = open_window();
  const std::string a = (tree.path() / "a").string();
  // The modified time is far from that of a folder just made, so the record cannot match. If it
  // were used anyway, the row would show 70 files.
  const store::DirStats stale[] = {{.path = a,
                                    .folders = 70,
                                    .files = 70,
                                    .size = 70,
                                    .complete = true,
                                    .modified = base::FileTime{.seconds = 1, .nanoseconds = 2}}};
  // The key has to match the rules in force, or the request would empty the cache for that reason
  // and the modified time would not be what is tested.
  store::set_dir_stats_cache_policy_key(store::dir_stats_policy_key());
  store::store_dir_stats(stale);
  request_focused_folder_sizes(window_panes(ui), ctx);
  EXPECT_EQ(entry(ui, "a").count_state, fs::kCountPending);
  land_walks(ui, 3);
  EXPECT_EQ(entry(ui, "a").files_below, 2U);
}

TEST_F(FolderSizes, WithTheSettingOffFoldersAreNotCalculated) {
  quorin::testing::EnglishTexts english;
  store::calc_folder_size.set(false);
  UiState ui = open_window();
  request_focused_folder_sizes(window_panes(ui), ctx);
  const fs::RowCellTexts texts = fs::row_cell_texts(entry(ui, "b"), "Folder");
  EXPECT_EQ(texts.cells[4], "Not calculated");
  EXPECT_EQ(texts.cells[5], "Not calculated");
  EXPECT_EQ(texts.cells[6], "Not calculated");
  EXPECT_EQ(ui.frame.loads.stats->size(), 0U);
}

// In hidden-items modes 1 and 2 the policy key is not 0; what the start-up
// load read under the same rules must survive the first size request.
TEST_F(FolderSizes, SizesLoadedAtStartSurviveTheFirstRequestInShowHiddenMode) {
  store::visibility_mode.set(1);
  const std::string b = (tree.path() / "b").string();
  // The folder b is empty on disk, so the 6 files seen below can come only from this record. Its
  // missing modified time does not keep it from being used.
  const store::DirStatsRecord loaded{
      .stats = {.path = b, .folders = 5, .files = 6, .size = 7, .complete = true, .modified = std::nullopt},
      .stored = {.seconds = 1, .nanoseconds = 0}};
  ASSERT_TRUE(store::write_app_file(store::kDirStatsFileName,
                                    store::dir_stats_text(std::span(&loaded, 1), store::visibility_fingerprint())));
  store::read_dir_stats();

  UiState ui = open_window();
  request_focused_folder_sizes(window_panes(ui), ctx);
  EXPECT_EQ(entry(ui, "b").count_state, fs::kCountKnown);
  EXPECT_EQ(entry(ui, "b").files_below, 6U);
}

TEST_F(FolderSizes, AChangeOfWhatIsHiddenEmptiesTheCache) {
  // The record is stored under the old rules and its path lies outside the tree, so no row asks
  // for it; the change of mode is what removes it.
  store::set_dir_stats_cache_policy_key(store::dir_stats_policy_key());
  store::DirStats elsewhere;
  elsewhere.path = "/elsewhere";
  elsewhere.complete = true;
  const store::DirStats other[] = {elsewhere};
  store::store_dir_stats(other);
  store::visibility_mode.set(2);
  UiState ui = open_window();
  request_focused_folder_sizes(window_panes(ui), ctx);
  // The new walks cannot refill the cache until their results are landed, so the count is still 0
  // here.
  EXPECT_EQ(store::dir_stats_count(), 0U);
  land_walks(ui, 3);
}

TEST_F(FolderSizes, ResultsOfATabThatMovedOnAreDropped) {
  UiState ui = open_window();
  const std::string a = (tree.path() / "a").string();
  // The generation is not that of the tab's listing, so the result is taken as one from another
  // listing: it is not cached and does not count in the returned number.
  ui.frame.loads.stats->send({.stats = counted(a, true), .generation = 999'999, .index = 0});
  EXPECT_EQ(land_folder_stats(window_panes(ui), ctx, frozen_clock), 0U);
  EXPECT_EQ(store::dir_stats_count(), 0U);
}

TEST_F(FolderSizes, AnIncompleteResultIsShownButNotCached) {
  UiState ui = open_window();
  const Tab& tab = active_tab(focused_pane(ui));
  const std::string a = (tree.path() / "a").string();
  ui.frame.loads.stats->send(
      {.stats = counted(a, false), .generation = tab.load_generation, .index = 0});
  EXPECT_EQ(land_folder_stats(window_panes(ui), ctx, frozen_clock), 1U);
  EXPECT_EQ(entry(ui, "a").files_below, 9U);
  EXPECT_EQ(fs::row_cell_texts(entry(ui, "a"), "").cells[5], "9");
  EXPECT_EQ(store::dir_stats_count(), 0U);
}

}  // namespace
}  // namespace quorin::ui
