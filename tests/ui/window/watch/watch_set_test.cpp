/*
 * Checks which folders of a window get watched and when the event stream is started anew.
 * collect_watch_records describes the listed folders of the panes, and start_dir_watch has the
 * watcher follow them. A counting source sits between the watcher and the system's real one, so a
 * test can see the starts and roots while real events still come through. The last test follows a
 * change all the way: a file is written, a notice names its folder, and a prompted re-check brings
 * a report.
 */
#include "ui/window/watch/watch_set.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "fs/watch/dir_watcher.h"
#include "fs/watch/listing_fingerprint.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_navigation.h"

namespace quorin::ui {
namespace {

using namespace std::chrono_literals;

// Counts stream starts and keeps the last callback, so a test can play
// events or see that nothing was restarted.
class CountingSource final : public platform::FsEventSource {
 public:
  // Everything is passed on to `real`, so the streams do work; only the counting is added.
  explicit CountingSource(std::shared_ptr<platform::FsEventSource> real) : real_(std::move(real)) {}
  std::expected<std::unique_ptr<platform::FsEventStream>, std::string> start(
      const std::vector<std::string>& roots, platform::FsEventCallback callback) override {
    // Counted before the real source is asked, so a start that fails counts as well.
    ++starts;
    last_roots = roots;
    return real_->start(roots, std::move(callback));
  }
  int starts = 0;
  std::vector<std::string> last_roots;

 private:
  std::shared_ptr<platform::FsEventSource> real_;
};

class WatchSetTest : public quorin::testing::UiWindowTest {
 protected:
  WatchSetTest() {
    for (const char* name : {"a/f1", "a/f2", "b/g1"}) dir.write(name, "x");
    open_window(at("a"));
    ui.watcher = std::make_unique<fs::DirWatcher>(source);
  }

  Tab& tab_of(std::uint32_t pane_id) { return active_tab(*find_pane(ui.pane_root, pane_id)); }
  std::uint32_t split() {
    return *split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
  }

  // Initialised before the constructor body runs, which hands it to the watcher. The test keeps
  // its own share so that it can read the counts afterwards.
  std::shared_ptr<CountingSource> source = std::make_shared<CountingSource>(platform::system_fs_event_source());
};

TEST_F(WatchSetTest, TwoPanesOnOneFolderGiveTwoRecordsButOneRoot) {
  (void)split();
  start_dir_watch(ui, false);
  EXPECT_EQ(collect_watch_records(ui, false).size(), 2U);
  // Each pane needs a record of its own because its load generation is its own, but the stream
  // needs the folder just once.
  EXPECT_EQ(source->last_roots, std::vector<std::string>{at("a")});
}

// The rows of an expanded folder (or of further columns) are entries of the
// tab too; the record must still match a rescan of the folder itself, or
// the folder would reload itself at every rescan.
TEST_F(WatchSetTest, AnExpandedFolderLeavesTheRecordMatchingARescan) {
  Tab& tab = tab_of(ui.focused_pane_id);
  // The indexes of the folder's own entries, taken before the inner one is added. With f1 and f2
  // these are 0 and 1, and inner.txt then gets 2.
  std::vector<std::size_t> own(tab.entries.size());
  for (std::size_t i = 0; i < own.size(); ++i) own[i] = i;
  tab.children[tab.location] = own;
  fs::DirEntry inner;
  inner.name = "inner.txt";
  inner.path = at("a/f1/inner.txt");
  tab.entries.push_back(inner);
  // Filed under a/f1, not under the tab's location. This is what lets the record leave it out,
  // although it sits in the same list of entries.
  tab.children[at("a/f1")] = {tab.entries.size() - 1};
  const fs::WatchRecords records = collect_watch_records(ui, false);
  ASSERT_EQ(records.size(), 1U);
  // The scan reads the folder from disk and sees just f1 and f2, so a signature that took in
  // inner.txt would differ.
  EXPECT_EQ(records.front().signature, fs::scan_folder_fingerprint(at("a"), fs::HiddenRules{}));
}

TEST_F(WatchSetTest, VirtualLocationsStartNoStream) {
  navigate_to(tab_of(ui.focused_pane_id), ctx, fs::trash_location());
  start_dir_watch(ui, false);
  EXPECT_TRUE(collect_watch_records(ui, false).empty());
  // The trash is no folder on disk that could be watched, so the source is not even asked to start
  // a stream with an empty list of roots.
  EXPECT_EQ(source->starts, 0);
  EXPECT_EQ(ui.watcher->state, fs::StreamState::never_started);
  EXPECT_FALSE(ui.watcher->poller.requests);  // nothing was sent, so no poller runs
}

TEST_F(WatchSetTest, ACursorMoveRestartsNothingButAnotherFolderDoes) {
  start_dir_watch(ui, false);
  tab_of(ui.focused_pane_id).cursor = at("a/f2");
  start_dir_watch(ui, false);
  // Still 1 after the second call: a root that stays the same keeps its stream, so this can be
  // called often at no cost in restarts.
  EXPECT_EQ(source->starts, 1);
  navigate_to(tab_of(ui.focused_pane_id), ctx, at("b"));
  start_dir_watch(ui, false);
  EXPECT_EQ(source->starts, 2);
}

TEST_F(WatchSetTest, ANewRootIsUncoveredOnItsFirstCallAndCoveredOnTheNext) {
  // Collects afresh at each call, because a record is a snapshot and would not change after the
  // stream has started.
  const auto covered = [&] { return collect_watch_records(ui, false).front().covered; };
  EXPECT_FALSE(covered());
  start_dir_watch(ui, false);
  EXPECT_TRUE(covered());
}

TEST_F(WatchSetTest, AFileCreatedInAShownFolderComesBackAsANoticeAndAReport) {
  start_dir_watch(ui, false);
  dir.write("a/new", "");
  // Waits for the real system event. The five seconds are a limit, not a delay, and the notice
  // names the shown folder rather than the new file.
  const auto notice = ui.watcher->notices->recv_for(5s);
  ASSERT_TRUE(notice);
  EXPECT_EQ(*notice, at("a"));
  // The prompted re-check of that folder finds its listing changed.
  fs::send_watch_request(*ui.watcher, collect_watch_records(ui, true), ui.wake);
  std::optional<fs::WatchReport> report;
  while (!report || !report->listing_changed) {
    // Reports that found no change may come first and are skipped. Each wait has its own limit, so
    // a silent watcher fails the test and does not hang it.
    report = ui.watcher->reports->recv_for(5s);
    ASSERT_TRUE(report);
  }
  EXPECT_EQ(report->path, at("a"));
  // The tab has not been reloaded, so its generation is still the one the record was made with,
  // and the report can be matched to it.
  EXPECT_EQ(report->generation, tab_of(ui.focused_pane_id).load_generation);
}

}  // namespace
}  // namespace quorin::ui
