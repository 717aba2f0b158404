/*
 * Drives expanded mode on a real temporary folder: switching it on asks for a load of each direct
 * sub-folder, switching it off cancels the loads still running and puts the plain rows back. No
 * load runs by itself. The toggle and start_tab_loads hand their requests to a recorder, run_load
 * then executes one of them, and land_child_chunks moves its results from the window's channel
 * into the tab.
 */
#include <gtest/gtest.h>

#include "base/clock.h"

#include <string>
#include <utility>
#include <vector>

#include "fs/listing/child_load_job.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/locations/location.h"
#include "support/temp_dir.h"
#include "ui/views/details/expanded_mode.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// Budgets never run out on it: every result lands in one call.
const base::FakeClock frozen_clock;

// Four top-level rows, and only sub0 holds anything, so landing sub0 adds exactly one row.
struct Folders : quorin::testing::TempDir {
  Folders() {
    for (int i = 0; i < 3; ++i) mkdir("sub" + std::to_string(i));
    write("sub0/inner.txt", "x");
    write("file.txt", "x");
  }
};

// Keeps what was asked to start instead of running it.
struct ExpandRecorder {
  // Each request is kept with the generation it was started under. Its cancel token still reports
  // a cancellation made later by the tab.
  std::vector<std::pair<std::uint64_t, fs::ChildLoadRequest>> started;
  LoadStarters starters() {
    // The lambda captures this, so the recorder must outlive the starters it hands out.
    return LoadStarters{.child = [this](std::uint64_t generation,
                                        fs::ChildLoadRequest r) { started.emplace_back(generation, std::move(r)); },
                        .listing = {}};
  }
};

class ExpandedMode : public ::testing::Test {
 protected:
  Tab& tab() { return active_tab(focused_pane(ui)); }

  // Runs the recorded load of `path` now, sending into the window's channel.
  void run_load(const std::string& path) {
    for (auto& [generation, request] : recorder.started) {
      if (request.path != path) continue;
      fs::ChildLoadJob job;
      job.path = request.path;
      job.generation = generation;
      job.cancel = request.cancel;
      job.sender = ui.frame.loads.children;
      // Called directly, so the results are already in the channel when the test goes on to land
      // them.
      fs::dir_load_job(std::move(job));
    }
  }

  Folders dir;
  ui::TabContext ctx;
  // Built from ctx and dir, which must stay declared above it because members initialize in
  // declaration order.
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
  ExpandRecorder recorder;
};

TEST_F(ExpandedMode, OnStartsEverySubFolderLoadAndOffStopsThemAndRestoresTheRows) {
  ASSERT_EQ(tab().rows.size(), 4u);
  const std::string sub0 = dir.path().string() + "/sub0";

  ASSERT_TRUE(toggle_expanded_mode(focused_pane(ui), ctx, recorder.starters().child));
  EXPECT_TRUE(tab().expanded_view);
  ASSERT_EQ(recorder.started.size(), 3u);  // the three sub-folders, not the file
  for (const auto& [generation, request] : recorder.started) {
    EXPECT_EQ(generation, tab().load_generation);
    EXPECT_TRUE(tab().child_loads_in_flight.contains(request.path));
  }

  // One folder lands: the flat list now holds its file too.
  run_load(sub0);
  EXPECT_EQ(land_child_chunks(ui, ctx, LoadStarters{}, frozen_clock).folders_landed, 1u);
  EXPECT_EQ(tab().rows.size(), 5u);
  // Row 4 exists only while sub0's file is listed, and the queued path has not been started;
  // switching off must clear both.
  tab().hovered_row = 4;
  tab().child_load_queue.push_back(dir.path().string() + "/waiting");

  ASSERT_TRUE(toggle_expanded_mode(focused_pane(ui), ctx, recorder.starters().child));
  EXPECT_FALSE(tab().expanded_view);
  EXPECT_EQ(recorder.started.size(), 3u);  // switching off starts nothing
  for (const auto& [generation, request] : recorder.started) {
    // sub0 has already landed, so only the tokens of sub1 and sub2 are cancelled.
    EXPECT_EQ(request.cancel.cancelled(), request.path != sub0) << request.path;
  }
  EXPECT_TRUE(tab().child_loads_in_flight.empty());
  EXPECT_TRUE(tab().child_load_queue.empty());
  EXPECT_FALSE(tab().hovered_row);
  EXPECT_EQ(tab().rows.size(), 4u);

  // Back on, only the folders not yet loaded are asked for again.
  recorder.started.clear();
  // sub0's children were kept: 3 - 1 = 2 new requests, and 4 + 1 = 5 rows at once.
  ASSERT_TRUE(toggle_expanded_mode(focused_pane(ui), ctx, recorder.starters().child));
  EXPECT_EQ(recorder.started.size(), 2u);
  EXPECT_EQ(tab().rows.size(), 5u);
}

TEST_F(ExpandedMode, WithoutAChildStarterTheNextFrameStartsTheLoads) {
  // With an empty starter the toggle still succeeds but only raises expand_all_pending;
  // start_tab_loads turns that flag into requests.
  ASSERT_TRUE(toggle_expanded_mode(focused_pane(ui), ctx, {}));
  EXPECT_TRUE(tab().expand_all_pending);
  EXPECT_TRUE(tab().child_loads_in_flight.empty());
  start_tab_loads(ui, recorder.starters());
  EXPECT_EQ(recorder.started.size(), 3u);
}

// Neither an empty location nor the welcome page can expand: the toggle returns false and leaves
// the flags and the recorder untouched.
TEST(ExpandedModeElsewhere, ATabThatIsNoBrowsableFolderIsLeftAlone) {
  ui::TabContext ctx;
  for (const fs::Location& location : {fs::Location(), fs::welcome_location()}) {
    UiState ui = new_ui_state(ctx, location, [] {}, 800.0F);
    Tab& tab = active_tab(focused_pane(ui));
    ExpandRecorder recorder;
    EXPECT_FALSE(toggle_expanded_mode(focused_pane(ui), ctx, recorder.starters().child));
    EXPECT_FALSE(tab.expanded_view);
    EXPECT_FALSE(tab.expand_all_pending);
    EXPECT_TRUE(recorder.started.empty());
  }
}

}  // namespace
}  // namespace quorin::ui
