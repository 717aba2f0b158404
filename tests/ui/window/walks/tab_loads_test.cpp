/*
 * Plays frames of a window by hand to check how tabs get their folder listings and sub-folder
 * entries. start_tab_loads turns the wishes noted on the tabs into jobs for the starters, the jobs
 * send their results back to the window, and land_listing and land_child_chunks put those into the
 * tab whose load generation matches. Most tests record the jobs and run them, or send a ready-made
 * result, on the test's own thread, so they decide what has arrived before each landing. The slow
 * cases use a held lister instead and wait for the window's wake. Loading times come from a fake
 * clock that a test moves itself.
 */
#include <gtest/gtest.h>

#include "base/clock.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/tree_expansion.h"
#include "i18n/text_lookup.h"
#include "support/held_lister.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/frame/ui_deadlines.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// Budgets never run out on it: every result lands in one call.
const base::FakeClock frozen_clock;

// Three sub-folders and one file: the root listing has 4 entries, and loading every sub-folder
// takes 3 child loads. The row counts in the tests below rest on these numbers.
struct LoadFolders : quorin::testing::TempDir {
  LoadFolders() {
    for (int i = 0; i < 3; ++i) mkdir("sub" + std::to_string(i));
    write("file.txt", "x");
  }
};

// What the starters were asked to begin, in order. Nothing recorded here runs until a test runs
// it.
struct Started {
  std::vector<std::pair<std::uint64_t, std::string>> children;
  std::vector<fs::CwdLoadJob> listings;
};

// The lambdas keep a reference to `started`, so it must outlive the starters. A child request is
// cut down to generation and path; a listing job is kept whole, so that a test can run it later.
LoadStarters recording(Started& started) {
  return LoadStarters{
      .child = [&started](std::uint64_t generation,
                          fs::ChildLoadRequest r) { started.children.emplace_back(generation, r.path); },
      .listing = [&started](fs::CwdLoadJob job) { started.listings.push_back(std::move(job)); }};
}

class TabLoads : public ::testing::Test {
 protected:
  // The focused pane holds the folder's tab and, behind it, a second tab
  // that is not the active one.
  TabLoads() {
    Pane& pane = focused_pane(ui);
    pane.tabs.push_back(ui::file_tab_from_session(ctx, dir.path().string()));
  }
  Tab& front() { return focused_pane(ui).tabs[0]; }
  Tab& back() { return focused_pane(ui).tabs[1]; }

  // The order of these members matters: `ui` is built from the folder's path and from `ctx`, so
  // both must exist before it.
  LoadFolders dir;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
};

TEST_F(TabLoads, TabsBehindTheActiveOneAreServedTheSameFrame) {
  // Only the back tab asks for anything, so every load recorded below must come from it.
  back().expand_all_pending = true;
  back().listing_wanted = true;
  Started started;
  start_tab_loads(ui, recording(started));

  EXPECT_EQ(started.children.size(), 3u);  // the three sub-folders, not the file
  // The generation sent along must be the back tab's own, since a result is matched to its tab by
  // it when it lands.
  for (const auto& [generation, path] : started.children) EXPECT_EQ(generation, back().load_generation);
  ASSERT_EQ(started.listings.size(), 1u);
  EXPECT_EQ(started.listings[0].location, back().location);
  EXPECT_EQ(started.listings[0].generation, back().load_generation);
  // The job shares the tab's cancel flag and does not get a fresh one, so cancelling through the
  // tab reaches a listing already started.
  EXPECT_TRUE(started.listings[0].cancel.same_as(back().cancel_flag));
  EXPECT_FALSE(back().expand_all_pending);
  EXPECT_FALSE(back().listing_wanted);

  // The flags are one-shot: the next frame starts nothing.
  Started again;
  start_tab_loads(ui, recording(again));
  EXPECT_TRUE(again.children.empty());
  EXPECT_TRUE(again.listings.empty());
}

// The flag may be cleared only once a load has really been handed over. Clearing it here would
// lose the request, as no starter took it, and marking the folders as in flight would leave them
// waiting for results that never come.
TEST_F(TabLoads, WithoutAStarterTheRequestWaits) {
  front().expand_all_pending = true;
  start_tab_loads(ui, LoadStarters{});
  EXPECT_TRUE(front().expand_all_pending);
  EXPECT_TRUE(front().child_loads_in_flight.empty());
}

TEST_F(TabLoads, OnlyTheActiveTabsColumnsAreLoaded) {
  const std::string sub = dir.path().string() + "/sub0";
  front().column_paths.push_back(sub);
  // The back tab has a column of its own that is not loaded either; only its place behind the
  // front tab keeps it from being started.
  back().column_paths.push_back(dir.path().string() + "/sub1");
  Started started;
  start_tab_loads(ui, recording(started));
  ASSERT_EQ(started.children.size(), 1u);
  EXPECT_EQ(started.children[0].second, sub);
  EXPECT_TRUE(front().child_loads_in_flight.contains(sub));
}

TEST_F(TabLoads, AListingThatCannotStartEndsInAnErrorStatus) {
  Tab& tab = front();
  tab.loading = true;
  tab.listing_wanted = true;
  const std::size_t entries_before = tab.entries.size();
  // Without entries to begin with, the check for an empty tab at the end would prove nothing.
  ASSERT_GT(entries_before, 0u);
  // Stands for a system that gives out no more threads: the work is never run and the spawner says
  // so.
  const fs::ThreadSpawner refuse = [](std::string, std::function<void()>) { return false; };
  start_tab_loads(ui, LoadStarters{.child = {}, .listing = [&](fs::CwdLoadJob job) { fs::start_cwd_load(std::move(job), refuse); }});
  // No job ever ran, yet a result is there to land at once. start_cwd_load must therefore report
  // the failure itself, or the tab would stay loading for good.
  EXPECT_TRUE(land_listing(ui, ctx, LoadStarters{}));
  EXPECT_FALSE(tab.loading);
  EXPECT_EQ(tab.listing_status, fs::kListingFailed);
  EXPECT_TRUE(tab.entries.empty());
}

TEST_F(TabLoads, AListingLandsInItsTabUnlessTheTabMovedOn) {
  Tab& tab = front();
  tab.loading = true;
  tab.listing_wanted = true;
  Started started;
  start_tab_loads(ui, recording(started));
  ASSERT_EQ(started.listings.size(), 1u);
  fs::CwdLoadJob job = std::move(started.listings[0]);
  // Runs the listing on this thread, so its result is waiting before the landing is tried. The job
  // is passed on without being moved from, which lets the second half of the test run it again.
  fs::cwd_load_main(job);
  EXPECT_TRUE(land_listing(ui, ctx, LoadStarters{}));
  EXPECT_FALSE(tab.loading);
  EXPECT_EQ(tab.listing_status, fs::kListed);
  EXPECT_EQ(tab.entries.size(), 4u);
  EXPECT_EQ(tab.rows.size(), 4u);

  // A result of an older generation is dropped.
  job.generation = tab.load_generation + 1000;
  // Set again by hand so that a wrongly accepted result would show: landing clears `loading`, and
  // here it has to stay set.
  tab.loading = true;
  fs::cwd_load_main(job);
  EXPECT_FALSE(land_listing(ui, ctx, LoadStarters{}));
  EXPECT_TRUE(tab.loading);
}

// A background listing shows "Loading…" only after half a second: its
// start makes the window wake then, the wake shows the overlay of every
// waiting active tab at once, and a listing that lands forgets it all.
TEST_F(TabLoads, ASlowListingShowsItsOverlayHalfASecondAfterItStarted) {
  base::FakeClock clock;
  clock.advance(std::chrono::seconds(10));
  Tab& tab = front();
  tab.loading = true;
  tab.listing_wanted = true;
  // Wanting a listing is not enough: the half second counts from the frame that starts it, so
  // there is no deadline before start_tab_loads has run.
  EXPECT_EQ(earliest_loading_deadline(ui), std::nullopt) << "not started yet";
  Started started;
  start_tab_loads(ui, recording(started), clock);
  // The start falls at 10 s on the clock, so the overlay is due at 10.5 s.
  const base::SteadyTime due = clock.now() + std::chrono::milliseconds(500);
  EXPECT_EQ(earliest_loading_deadline(ui), due);
  EXPECT_EQ(ui_wake_deadline(ui), due);

  // A listing behind the active tab wakes nothing.
  back().loading = true;
  back().listing_wanted = true;
  // At 10.1 s the back tab's listing starts; counted like the front one it would be due at 10.6 s.
  // The front tab's own deadline must not move because of the second call.
  clock.advance(std::chrono::milliseconds(100));
  start_tab_loads(ui, recording(started), clock);
  EXPECT_EQ(earliest_loading_deadline(ui), due);

  // The deadline is inclusive: one millisecond early raises nothing, the exact moment does.
  EXPECT_FALSE(raise_loading_overlays(ui, due - std::chrono::milliseconds(1)));
  EXPECT_LT(tab.loading_overlay, kLoadingOverlayShown);
  EXPECT_TRUE(raise_loading_overlays(ui, due));
  EXPECT_EQ(tab.loading_overlay, kLoadingOverlayShown);
  // This also shows that the back tab is left out. Its 10.6 s has not been reached, so it would
  // still be reported here if tabs behind the active one counted.
  EXPECT_EQ(earliest_loading_deadline(ui), std::nullopt) << "shown: nothing more to wake for";

  // Two listings in all: the second frame started the back tab's and did not start the front tab's
  // again. The first in the list is the front tab's, and only that one is run.
  ASSERT_EQ(started.listings.size(), 2u);
  fs::cwd_load_main(started.listings[0]);
  EXPECT_TRUE(land_listing(ui, ctx, LoadStarters{}));
  EXPECT_FALSE(tab.loading);
  EXPECT_EQ(tab.loading_overlay, 0.0F);
  EXPECT_EQ(tab.loading_start, std::nullopt);
}

// A listing that outlasted the wait for it: the frame has the window woken
// for it and counts the loading from then, and it lands in its tab with
// the cursor going back meant to give it.
TEST_F(TabLoads, AListingThatOutlastedTheWaitLandsWithItsCursor) {
  // Atomic because the wake can come from the thread that lists, while the test reads the count on
  // its own.
  std::atomic<int> wakes{0};
  ui.wake = std::make_shared<const std::function<void()>>([&wakes] { ++wakes; });
  quorin::testing::HeldLister held;
  ui::TabContext slow = ctx;
  // With no patience at all, going back gives up waiting at once and leaves the listing to a
  // handoff. The held lister then keeps it from finishing until release().
  slow.listing_patience = std::chrono::milliseconds(0);
  slow.background_list = held.lister();
  Tab& tab = front();
  const std::string sub0 = dir.path().string() + "/sub0";
  tab.cursor = sub0;
  // Entered with the ordinary context, so that only the way back meets the held lister.
  ui::enter_folder(tab, ctx, sub0);
  ASSERT_TRUE(ui::tab_go_back(tab, slow));
  ASSERT_TRUE(tab.listing_handoff);
  EXPECT_TRUE(tab.entries.empty());

  base::FakeClock clock;
  clock.advance(std::chrono::seconds(10));
  // No starters are needed: the listing is already under way through the handoff. This frame only
  // has to notice it and stamp the time from which the overlay counts.
  start_tab_loads(ui, LoadStarters{}, clock);
  EXPECT_EQ(tab.loading_start, clock.now());
  EXPECT_FALSE(land_listing(ui, ctx, LoadStarters{})) << "nothing arrived yet";

  held.release();
  // Ends at the first wake. The limit of 60,000 naps of 1 ms gives a slow machine at least a
  // minute and turns a wake that never comes into a failure instead of a hang.
  for (int i = 0; i < 60'000 && wakes == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_GT(wakes, 0);
  // Asserted right after the wake, so the result has to be in place before the wake is sent. The
  // other way round, a window could wake, find nothing and go back to sleep.
  ASSERT_TRUE(land_listing(ui, ctx, LoadStarters{}));
  EXPECT_FALSE(tab.loading);
  EXPECT_FALSE(tab.listing_handoff);
  EXPECT_EQ(tab.loading_start, std::nullopt);
  EXPECT_EQ(tab.rows.size(), 4u);
  // Going back puts the cursor on the folder just left, even though the rows it belongs to arrived
  // only now.
  EXPECT_EQ(tab.cursor, sub0);
}

// A folder that changed is listed again while the window keeps drawing the
// rows it had: no loading state, the user's place kept, the new rows when
// the listing lands.
TEST_F(TabLoads, ARefreshThatOutlastsTheWaitKeepsTheRowsUntilItLands) {
  std::atomic<int> wakes{0};
  ui.wake = std::make_shared<const std::function<void()>>([&wakes] { ++wakes; });
  quorin::testing::HeldLister held;
  ui::TabContext slow = ctx;
  slow.listing_patience = std::chrono::milliseconds(0);
  slow.background_list = held.lister();
  Tab& tab = front();
  const std::string file = dir.path().string() + "/file.txt";
  tab.cursor = file;
  tab.selection = {file};
  // Written after the tab was listed: the tab knows 4 rows, and the refresh has to bring a fifth.
  dir.write("new.txt", "y");

  EXPECT_TRUE(ui::refresh_in_place(tab, slow).empty());
  ASSERT_TRUE(tab.listing_handoff);
  EXPECT_TRUE(tab.listing_refreshes);
  // `listing_refreshes` tells this handoff from one that opens a folder. Both leave a listing on
  // its way, but only the latter marks the tab as loading and empties it.
  EXPECT_FALSE(tab.loading);
  EXPECT_EQ(tab.rows.size(), 4u) << "the old rows stay meanwhile";
  EXPECT_EQ(tab.cursor, file);

  base::FakeClock clock;
  start_tab_loads(ui, LoadStarters{}, clock);
  EXPECT_EQ(tab.loading_start, std::nullopt) << "a refresh shows no loading overlay";
  EXPECT_FALSE(land_listing(ui, ctx, LoadStarters{})) << "nothing arrived yet";

  held.release();
  for (int i = 0; i < 60'000 && wakes == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_GT(wakes, 0);
  ASSERT_TRUE(land_listing(ui, ctx, LoadStarters{}));
  EXPECT_FALSE(tab.listing_handoff);
  EXPECT_FALSE(tab.listing_refreshes);
  // The fifth row is new.txt. Cursor and selection name paths, not row numbers, so they can still
  // point at file.txt after the rows have changed.
  EXPECT_EQ(tab.rows.size(), 5u);
  EXPECT_EQ(tab.cursor, file);
  EXPECT_EQ(tab.selection, (std::set<std::string, std::less<>>{file}));
}

// A refresh asked while the folder's own listing is still on its way adds
// nothing: that listing lands as it would have.
TEST_F(TabLoads, ARefreshWaitsForTheListingAlreadyOnItsWay) {
  quorin::testing::HeldLister held;
  ui::TabContext slow = ctx;
  slow.listing_patience = std::chrono::milliseconds(0);
  slow.background_list = held.lister();
  Tab& tab = front();
  // The held lister keeps this first listing open through the whole test, so the refresh always
  // finds it still running.
  ui::enter_folder(tab, slow, dir.path().string() + "/sub0");
  const std::shared_ptr<fs::ListingHandoff> in_flight = tab.listing_handoff;
  ASSERT_TRUE(in_flight);
  EXPECT_TRUE(ui::refresh_in_place(tab, slow).empty());
  // Comparing the pointers shows that the very same handoff is still there, not a second one that
  // replaced it.
  EXPECT_EQ(tab.listing_handoff, in_flight);
  // Were the running listing relabelled as a refresh, the folder being entered would be treated as
  // one whose old rows are on screen.
  EXPECT_FALSE(tab.listing_refreshes);
  EXPECT_TRUE(tab.loading);
}

TEST_F(TabLoads, SubFolderLoadsLandInTheirTab) {
  Tab& tab = front();
  tab.expand_all_pending = true;
  Started started;
  start_tab_loads(ui, recording(started));
  ASSERT_EQ(started.children.size(), 3u);
  const std::size_t before = tab.entries.size();

  // Each job lists its folder and sends it on the window's channel.
  for (const auto& [generation, path] : started.children) {
    fs::ChildLoadJob job;
    job.path = path;
    job.generation = generation;
    // at() throws for a path that is not in flight, so this also checks that starting a load
    // registered it. The job gets the tab's own token.
    job.cancel = tab.child_loads_in_flight.at(path);
    job.sender = ui.frame.loads.children;
    // Answers from memory with one file per folder, so the counts below do not depend on the disk,
    // where these folders are empty.
    job.list = [](std::string_view folder) {
      fs::DirEntry e;
      e.name = "inner.txt";
      e.path = std::string(folder) + "/inner.txt";
      return fs::DirListing{.entries = {e}, .extra = {}, .status = fs::kListed, .names = {}};
    };
    fs::dir_load_job(job);
  }
  // A stale result (another generation) changes nothing.
  ui.frame.loads.children->send(
      fs::ChildLoadResult{.path = "/elsewhere", .entries = {}, .generation = tab.load_generation + 1000});

  // The parent has to be selected before the landing, because its children take over the selection
  // as they are added.
  tab.selection.insert(started.children[0].second);
  EXPECT_EQ(land_child_chunks(ui, ctx, LoadStarters{}, frozen_clock).folders_landed, 3u);
  // One inner.txt for each of three folders: 4 entries become 7.
  EXPECT_EQ(tab.entries.size(), before + 3);
  EXPECT_TRUE(tab.child_loads_in_flight.empty());
  for (const auto& [generation, path] : started.children) {
    EXPECT_TRUE(tab.loaded_folders.contains(path));
    ASSERT_EQ(tab.children.at(path).size(), 1u);
  }
  // The child of a selected folder is selected with it.
  EXPECT_TRUE(tab.selection.contains(started.children[0].second + "/inner.txt"));
  // The row cache runs parallel to the entries; entries added without extending it would leave the
  // two out of step.
  EXPECT_EQ(tab.row_cache.size(), tab.entries.size());

  // A late duplicate of a loaded folder adds nothing.
  ui.frame.loads.children->send(
      fs::ChildLoadResult{.path = started.children[0].second, .entries = {fs::DirEntry{}}, .generation = tab.load_generation});
  // This duplicate carries the current generation, so the generation check cannot be what drops
  // it. The folder is already loaded, and adding its entries again would list them twice.
  EXPECT_EQ(land_child_chunks(ui, ctx, LoadStarters{}, frozen_clock).folders_landed, 0u);
  EXPECT_EQ(tab.entries.size(), before + 3);
}

// A finished sub-folder load of `folder` as the job would send it.
fs::ChildLoadResult finished(const Tab& tab, const std::string& folder, std::vector<fs::DirEntry> entries,
                             std::uint8_t status = fs::kListed) {
  // The generation is read from the tab at the moment of the call, so the result counts as current
  // only if the tab does not move on before it lands.
  return fs::ChildLoadResult{.path = folder, .entries = std::move(entries), .generation = tab.load_generation, .status = status};
}

// Makes entries e0, e1 and so on directly below `folder`, on paper only. With `folders` set they
// count as sub-folders, which expanded mode goes on to load.
std::vector<fs::DirEntry> entries_in(const std::string& folder, std::size_t count, bool folders = false) {
  std::vector<fs::DirEntry> out;
  for (std::size_t i = 0; i < count; ++i) {
    fs::DirEntry e;
    e.name = "e" + std::to_string(i);
    e.path = folder + "/" + e.name;
    e.is_folder = folders;
    out.push_back(std::move(e));
  }
  return out;
}

TEST_F(TabLoads, AnExpandedFolderThatCannotBeListedClosesAndSaysWhy) {
  struct Case {
    std::uint8_t status;
    i18n::TextId text;
  };
  Tab& tab = front();
  const std::string sub = dir.path().string() + "/sub0";
  for (const Case c : {Case{fs::kListingPermissionDenied, i18n::TextId::tab_missing_denied_plain},
                       Case{fs::kListingNotFound, i18n::TextId::tab_missing_dir},
                       Case{fs::kListingFailed, i18n::TextId::tab_missing_dir}}) {
    SCOPED_TRACE(int(c.status));
    // Cleared in each round, so that the one toast counted below belongs to this status.
    ui.toasts.toasts.clear();
    // Every round needs the one before to have closed the folder again and left it unloaded. If it
    // were still expanded, this toggle would collapse it and return no load.
    ASSERT_TRUE(ui::toggle_expanded(tab, ctx, sub).load);
    ui.frame.loads.children->send(finished(tab, sub, {}, c.status));
    // A failed load counts as landed too, since it is finished and its place is free again.
    EXPECT_EQ(land_child_chunks(ui, ctx, LoadStarters{}, frozen_clock).folders_landed, 1u);
    EXPECT_FALSE(tab.expanded.contains(sub));
    EXPECT_FALSE(tab.loaded_folders.contains(sub));  // expanding again tries again
    EXPECT_FALSE(tab.child_loads_in_flight.contains(sub));
    EXPECT_EQ(tab.rows.size(), 4u);
    ASSERT_EQ(ui.toasts.toasts.size(), 1u);
    EXPECT_EQ(ui.toasts.toasts[0].message, i18n::tr(c.text));
  }

  // In expanded mode the folder just lands with no children.
  ui.toasts.toasts.clear();
  tab.expanded_view = true;
  const std::string other = dir.path().string() + "/sub1";
  // Registers the folder as in flight, the way a real load would be, so that the result sent below
  // is expected.
  ASSERT_EQ(fs::queue_child_loads(tab, std::vector<std::string>{other}).size(), 1u);
  const std::size_t before = tab.entries.size();
  ui.frame.loads.children->send(finished(tab, other, {}, fs::kListingPermissionDenied));
  EXPECT_EQ(land_child_chunks(ui, ctx, LoadStarters{}, frozen_clock).folders_landed, 1u);
  EXPECT_TRUE(tab.loaded_folders.contains(other));
  // The folder is marked as loaded although it added no entries, which keeps expanded mode from
  // asking for it over and over. No toast either: nobody opened this folder by hand.
  EXPECT_EQ(tab.entries.size(), before);
  EXPECT_TRUE(ui.toasts.toasts.empty());
}

TEST_F(TabLoads, ABigFolderLandsWholeOverSeveralChunksAndExpandedModeGoesDeeper) {
  Tab& tab = front();
  tab.expanded_view = true;
  const std::string sub = dir.path().string() + "/sub0";
  ASSERT_EQ(fs::queue_child_loads(tab, std::vector<std::string>{sub}).size(), 1u);
  const std::size_t before = tab.entries.size();
  // All 600 entries are sub-folders, so landing them asks for 600 further loads.
  ui.frame.loads.children->send(finished(tab, sub, entries_in(sub, 600, true)));
  Started started;
  EXPECT_EQ(land_child_chunks(ui, ctx, recording(started), frozen_clock).folders_landed, 1u);
  EXPECT_EQ(tab.entries.size(), before + 600);
  EXPECT_EQ(tab.children.at(sub).size(), 600u);
  EXPECT_TRUE(tab.loaded_folders.contains(sub));
  // Every new sub-folder queues; at most 128 start at once.
  EXPECT_EQ(started.children.size(), fs::kMaxChildLoadsInFlight);
  EXPECT_EQ(started.children.front().second, sub + "/e0");
  // With 128 started, 472 are left to wait. The load of sub0 itself must have given up its place
  // by then, or only 127 could have started.
  EXPECT_EQ(tab.child_load_queue.size(), 600u - fs::kMaxChildLoadsInFlight);
}

TEST_F(TabLoads, ALandedListingLoadsWhatTheTabStillShowsOpen) {
  Tab& tab = front();
  const std::string sub0 = dir.path().string() + "/sub0";
  const std::string sub1 = dir.path().string() + "/sub1";
  tab.listing_wanted = true;
  Started started;
  start_tab_loads(ui, recording(started));
  ASSERT_EQ(started.listings.size(), 1u);
  // The listing is finished but has not landed. What changes on the tab from here on can be seen
  // only by code that looks at the tab at landing time.
  fs::cwd_load_main(started.listings[0]);
  // Meanwhile a folder was left open and the columns went deeper.
  tab.expanded.insert(sub0);
  // Three columns, yet only one extra load: the first is the folder whose listing is landing, and
  // sub0 is already loaded as an expanded folder and must not be asked for twice.
  tab.column_paths = {dir.path().string(), sub0, sub1};
  Started after;
  ASSERT_TRUE(land_listing(ui, ctx, recording(after)));
  ASSERT_EQ(after.children.size(), 2u);
  EXPECT_EQ(after.children[0].second, sub0);  // expanded folders first
  EXPECT_EQ(after.children[1].second, sub1);  // then columns not expanded
  for (const auto& [generation, path] : after.children) {
    EXPECT_EQ(generation, tab.load_generation);
    EXPECT_TRUE(tab.child_loads_in_flight.contains(path));
  }
}

TEST_F(TabLoads, TheFooterFollowsTheRowsWhenAFolderOpensAndCloses) {
  Tab& tab = front();
  const std::string sub = dir.path().string() + "/sub0";
  // Taken before anything opens; the text has to come back exactly once the folder is closed.
  const std::string closed = tab.status_text;
  ASSERT_TRUE(ui::toggle_expanded(tab, ctx, sub).load);
  ui.frame.loads.children->send(finished(tab, sub, entries_in(sub, 2)));
  land_child_chunks(ui, ctx, LoadStarters{}, frozen_clock);
  EXPECT_NE(tab.status_text, closed);
  ui::toggle_expanded(tab, ctx, sub);
  EXPECT_EQ(tab.status_text, closed);
}

TEST_F(TabLoads, ACollapsedFolderLoadSendsNothing) {
  Tab& tab = front();
  const std::string sub = dir.path().string() + "/sub0";
  std::optional<fs::ChildLoadRequest> load = ui::toggle_expanded(tab, ctx, sub).load;
  ASSERT_TRUE(load);
  EXPECT_EQ(ui::toggle_expanded(tab, ctx, sub).change, fs::ExpandChange::Collapsed);
  // The request in the test's hand and the tab share one cancel state, so collapsing the folder
  // reaches a load that was already given out.
  EXPECT_TRUE(load->cancel.cancelled());
  fs::ChildLoadJob job;
  job.path = sub;
  job.generation = tab.load_generation;
  job.cancel = load->cancel;
  job.sender = ui.frame.loads.children;
  fs::dir_load_job(std::move(job));
  // The generation is still the current one, so only the cancelled token can keep the job from
  // sending.
  EXPECT_FALSE(ui.frame.loads.children->try_recv());
}

TEST(ChildLoadJob, ACancelledLoadSendsNothing) {
  fs::ChildLoadJob job;
  job.path = "/nowhere";
  job.sender = base::make_channel<fs::ChildLoadResult>();
  // Counts calls of the lister: a load cancelled before it starts must not even read the folder,
  // not merely keep its result to itself.
  int listed = 0;
  job.list = [&listed](std::string_view) {
    ++listed;
    return fs::DirListing{};
  };
  job.cancel.cancel();
  fs::dir_load_job(job);
  EXPECT_EQ(listed, 0);
  EXPECT_FALSE(job.sender->try_recv());
}

}  // namespace
}  // namespace quorin::ui
