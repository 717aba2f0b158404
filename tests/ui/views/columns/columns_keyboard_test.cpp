#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "fs/listing/child_load_job.h"
#include "fs/tabs/column_view.h"
#include "store/keys/action.h"
#include "support/ui_window_fixture.h"
#include "ui/window/actions/expand_collapse_actions.h"
#include "ui/window/actions/selection_actions.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/views/columns/column_stack_steps.h"

namespace quorin::ui {
namespace {

using store::Action;

const base::FakeClock frozen_clock;

// A columns view on "r": folders a (holding folder x and y.txt) and b
// (holding z.txt), then the file c.txt. No sub-folder is loaded yet.
class ColumnsKeyboard : public quorin::testing::UiWindowTest {
 protected:
  ColumnsKeyboard() {
    dir.mkdir("r/a/x");
    dir.write("r/a/y.txt", "x");
    dir.write("r/b/z.txt", "x");
    dir.write("r/c.txt", "x");
    open_window(at("r"));
    tab().view_mode = fs::ViewMode::Columns;
    ui::sync_column_stack(tab());
  }

  LoadStarters recording() {
    return LoadStarters{.child = [this](std::uint64_t generation,
                                        fs::ChildLoadRequest r) { started.emplace_back(generation, std::move(r)); },
                        .listing = {}};
  }
  ActionEffect run(Action action, const CursorMoveGeometry& geometry = {}) {
    const LoadStarters start = recording();
    const ActionEffect effect = run_pane_action(ui, ctx, action, geometry, start);
    if (effect != ActionEffect::NotHandled) return effect;
    return run_expand_collapse_action(ui, ctx, action, geometry, start);
  }
  std::vector<std::string> started_paths() const {
    std::vector<std::string> out;
    for (const auto& [generation, request] : started) out.push_back(request.path);
    return out;
  }
  // Lists every started folder for real and lands the results.
  void finish_started_loads() {
    for (auto& [generation, request] : started) {
      fs::ChildLoadJob job;
      job.path = request.path;
      job.generation = generation;
      job.cancel = request.cancel;
      job.sender = ui.frame.loads.children;
      fs::dir_load_job(std::move(job));
    }
    started.clear();
    land_child_chunks(ui, ctx, LoadStarters{}, frozen_clock);
  }
  std::vector<std::string> column_names(std::size_t column) {
    std::vector<std::string> out;
    for (const std::uint32_t e : fs::column_entries(tab(), column)) out.push_back(tab().entries[e].name);
    return out;
  }

  std::vector<std::pair<std::uint64_t, fs::ChildLoadRequest>> started;
};

TEST_F(ColumnsKeyboard, MovesSelectRowsOfTheActiveColumnAndOpenFoldersBesideIt) {
  ASSERT_EQ(column_names(0), (std::vector<std::string>{"a", "b", "c.txt"}));
  struct Step {
    Action action;
    const char* cursor;
    std::vector<std::string> columns;  // after the first
    std::vector<std::string> loads;    // started by this step
  };
  const std::vector<Step> steps = {
      {Action::MoveFocusDown, "r/a", {"r/a"}, {"r/a"}},  // no highlighted row: the first
      {Action::MoveFocusDown, "r/b", {"r/b"}, {"r/b"}},
      {Action::MoveFocusDown, "r/c.txt", {}, {}},  // a file opens no column
      {Action::MoveFocusDown, "r/c.txt", {}, {}},  // held at the last row
      {Action::MoveFocusFirst, "r/a", {"r/a"}, {"r/a"}},
      {Action::MoveFocusUp, "r/a", {"r/a"}, {}},  // held at the first row; its load is already running
      {Action::MoveFocusLast, "r/c.txt", {}, {}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    started.clear();
    run(s.action);
    EXPECT_EQ(tab().cursor, at(s.cursor)) << "step " << i;
    std::vector<std::string> columns;
    for (std::size_t c = 1; c < tab().column_paths.size(); ++c) columns.push_back(tab().column_paths[c]);
    std::vector<std::string> expected_columns;
    for (const std::string& c : s.columns) expected_columns.push_back(at(c));
    EXPECT_EQ(columns, expected_columns) << "step " << i;
    std::vector<std::string> expected_loads;
    for (const std::string& l : s.loads) expected_loads.push_back(at(l));
    EXPECT_EQ(started_paths(), expected_loads) << "step " << i;
    for (const auto& [generation, request] : started) EXPECT_EQ(generation, tab().load_generation);
  }
  // Leaving a folder before it listed cancelled its load.
  EXPECT_TRUE(tab().child_loads_in_flight.empty());
}

TEST_F(ColumnsKeyboard, AStartedLoadFillsItsColumnAndIsNotStartedAgain) {
  run(Action::MoveFocusDown);
  ASSERT_EQ(started_paths(), std::vector<std::string>{at("r/a")});
  EXPECT_TRUE(column_names(1).empty());
  finish_started_loads();
  EXPECT_EQ(column_names(1), (std::vector<std::string>{"x", "y.txt"}));
  start_tab_loads(ui, recording());
  EXPECT_TRUE(started.empty());

  // Right enters the new column on its first row, a folder that opens in turn.
  EXPECT_EQ(run(Action::ExpandOrFirstChild), ActionEffect::Repaint);
  EXPECT_EQ(tab().active_column_index, 1U);
  EXPECT_EQ(tab().cursor, at("r/a/x"));
  EXPECT_EQ(started_paths(), std::vector<std::string>{at("r/a/x")});
  EXPECT_EQ(tab().column_paths.back(), at("r/a/x"));
  // Down now walks the second column.
  started.clear();
  run(Action::MoveFocusDown);
  EXPECT_EQ(tab().cursor, at("r/a/y.txt"));
  EXPECT_EQ(tab().column_paths.size(), 2U);
  // Left goes back to the folder highlighted in the first column; a file
  // highlighted in the active column has no column to enter.
  EXPECT_EQ(run(Action::CollapseOrParent), ActionEffect::Repaint);
  EXPECT_EQ(tab().active_column_index, 0U);
  EXPECT_EQ(tab().cursor, at("r/a"));
  run(Action::MoveFocusLast);
  EXPECT_EQ(run(Action::ExpandOrFirstChild), ActionEffect::None);
}

TEST_F(ColumnsKeyboard, WithoutAStarterTheFrameStartsTheFolderOnce) {
  run_pane_action(ui, ctx, Action::MoveFocusDown, CursorMoveGeometry{});
  EXPECT_EQ(tab().column_paths.back(), at("r/a"));
  EXPECT_FALSE(tab().child_loads_in_flight.contains(at("r/a")));  // not marked as running with nobody listing it
  start_tab_loads(ui, recording());
  ASSERT_EQ(started_paths(), std::vector<std::string>{at("r/a")});
  started.clear();
  start_tab_loads(ui, recording());
  EXPECT_TRUE(started.empty());
}

TEST_F(ColumnsKeyboard, PagesNeedTheLaidOutViewAndEndsNeedAColumn) {
  CursorMoveGeometry laid_out;
  laid_out.view = PaneViewGeometry{};
  laid_out.view->split.list = ListArea{.left = 0, .top = 62, .width = 800, .height = 662, .bottom = 0};
  struct Case {
    Action action;
    bool laid;
    ActionEffect effect;
    const char* cursor;
  };
  const std::vector<Case> cases = {
      {Action::MoveFocusPageDown, false, ActionEffect::None, nullptr},
      {Action::MoveFocusPageDown, true, ActionEffect::Repaint, "r/a"},  // no highlighted row: the first
      {Action::MoveFocusPageDown, true, ActionEffect::Repaint, "r/c.txt"},  // a 600-px page passes all three
      {Action::MoveFocusPageUp, true, ActionEffect::Repaint, "r/a"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.action, c.laid ? laid_out : CursorMoveGeometry{}), c.effect);
    if (c.cursor != nullptr) {
      EXPECT_EQ(tab().cursor, at(c.cursor));
    }
  }
  tab().column_paths.clear();
  EXPECT_EQ(run(Action::MoveFocusFirst), ActionEffect::None);
  EXPECT_EQ(run(Action::MoveFocusPageDown, laid_out), ActionEffect::None);
}

TEST_F(ColumnsKeyboard, ShiftMovesExtendTheSelectionWithinTheActiveColumn) {
  run(Action::MoveFocusDown);
  finish_started_loads();
  run(Action::ExpandOrFirstChild);  // into the second column, on the folder x
  finish_started_loads();
  ASSERT_EQ(tab().cursor, at("r/a/x"));
  struct Step {
    Action action;
    const char* cursor;
    std::vector<std::string> selected;
  };
  const std::vector<Step> steps = {
      {Action::ExtendSelectionDown, "r/a/y.txt", {"r/a/x", "r/a/y.txt"}},
      {Action::ExtendSelectionDown, "r/a/y.txt", {"r/a/x", "r/a/y.txt"}},  // held at the last row
      {Action::ExtendSelectionUp, "r/a/x", {"r/a/x"}},                     // gives back what it leaves
      {Action::ExtendSelectionLast, "r/a/y.txt", {"r/a/x", "r/a/y.txt"}},
      {Action::ExtendSelectionFirst, "r/a/x", {"r/a/x"}},
  };
  const LoadStarters start = recording();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    EXPECT_EQ(run_selection_action(ui, ctx, s.action, CursorMoveGeometry{}, start), ActionEffect::Repaint)
        << "step " << i;
    EXPECT_EQ(tab().cursor, at(s.cursor)) << "step " << i;
    std::vector<std::string> expected;
    for (const std::string& path : s.selected) expected.push_back(at(path));
    EXPECT_EQ(std::vector<std::string>(tab().selection.begin(), tab().selection.end()), expected) << "step " << i;
    EXPECT_EQ(tab().active_column_index, 1U) << "step " << i;
    EXPECT_EQ(tab().range_anchor, at("r/a/x")) << "step " << i;
  }
  // At the first row with nothing new, a Shift+Home asks for nothing.
  EXPECT_EQ(run_selection_action(ui, ctx, Action::ExtendSelectionFirst, CursorMoveGeometry{}, start),
            ActionEffect::None);
}

}  // namespace
}  // namespace quorin::ui
