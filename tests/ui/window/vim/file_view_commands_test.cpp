/*
 * Checks the file view's vim commands in two layers: the pure arithmetic for half pages and
 * neighbouring panes, then whole commands run through run_file_command on a window over a
 * temporary folder. Each command reads and changes the window's tab, so steps within a test build
 * on the cursor, selection and view the earlier ones left. Actions a command hands on, such as
 * delete or rename, go to a hook that only records them, while new files and folders are really
 * created on disk.
 */
#include "ui/window/vim/file_view_commands.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/views/file_view/view_metrics.h"
#include "fs/tabs/selection.h"
#include "fs/tabs/view_settings.h"
#include "store/settings/look_settings.h"
#include "store/settings/view_levels.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/vim/file_command_moves.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {
namespace {

namespace c = store::file_cmd;

TEST(FileCommandMoves, HalfAPageIsHalfTheRowsThatFit) {
  const float row = 14.0F + 8.0F;  // font size 14, spacing 1
  struct Case {
    float rows_high;
    std::int32_t half;
  };
  // Half of the whole rows, rounded down but at least 1: 3 rows give 1, 10.9 rows give 5, and an
  // empty list still gives 1 so that the command moves.
  for (const Case& k : {Case{10, 5}, Case{3, 1}, Case{10.9F, 5}, Case{0, 1}}) {
    EXPECT_EQ(half_page_rows(k.rows_high * row, 14.0F, 1.0F), k.half) << k.rows_high;
  }
}

// Left and right panes with a third below the right one.
TEST(FileCommandMoves, NeighbourPaneLiesThatWayAndIsNearest) {
  // The centres are (200, 300), (600, 150) and (600, 450), so panes 2 and 3 are equally far from
  // pane 1. In the calls below direction 0 is left, 1 is down and 3 is right.
  const std::vector<PaneRect> panes = {{1, {0, 0, 400, 600}}, {2, {400, 0, 400, 300}}, {3, {400, 300, 400, 300}}};
  EXPECT_EQ(neighbour_pane(panes, 1, 3), 2u);  // a tie: the first in layout order
  EXPECT_EQ(neighbour_pane(panes, 3, 0), 1u);
  EXPECT_EQ(neighbour_pane(panes, 2, 1), 3u);
  EXPECT_EQ(neighbour_pane(panes, 1, 1), 3u);  // its centre (600, 450) is below (200, 300)
  EXPECT_EQ(neighbour_pane(panes, 2, 3), std::nullopt);
  EXPECT_EQ(neighbour_pane(panes, 1, 0), std::nullopt);
}

// A window on a folder of the files f1 … f8.
class FileViewCommandsTest : public quorin::testing::UiWindowTest {
 protected:
  FileViewCommandsTest() {
    store::reset_view_levels();
    for (int i = 1; i <= 8; ++i) dir.write("a/f" + std::to_string(i), "x");
    open_window(at("a"));
  }

  // Sets the list height so that exactly list_rows rows fit at the current font size and spacing,
  // which is what the half-page commands measure.
  FileCommandOutcome run(std::uint8_t command, std::int32_t count = 0, float list_rows = 10) {
    hooks.list_height = list_rows * (store::font_size() + 8.0F * store::spacing());
    return run_file_command(ui, ctx, {.command = command, .argument = 0, .count = count}, hooks);
  }
  FileCommandOutcome run_with(std::uint8_t command, std::uint8_t argument) {
    return run_file_command(ui, ctx, {.command = command, .argument = argument, .count = 0}, hooks);
  }
  // 999 stands for no cursor; it lies outside rows 0 to 7, so a lost cursor fails the comparison.
  std::size_t cursor() { return fs::cursor_row(tab()).value_or(999); }
  // Names come out in the selection's own order, which is by path: f8 is selected before f2 below
  // yet printed after it.
  std::string selected() {
    std::string out;
    for (const auto& path : tab().selection) out += (out.empty() ? "" : " ") + path.substr(at("a/").size());
    return out;
  }

  std::vector<store::Action> ran;
  FileCommandHooks hooks{.run_action = [this](store::Action a) { ran.push_back(a); },
                         .open_terminal = {},
                         .focus_sidebar = {}};
};

TEST_F(FileViewCommandsTest, CursorCommandsMoveByRowsPagesAndJumps) {
  struct Step {
    std::uint8_t command;
    std::int32_t count;
    float list_rows;
    std::size_t row;
  };
  // Each step starts from the row the one before reached. With 10 rows a half page is 5, so -2
  // from row 4 asks for row -6 and stops at 0. JumpRow counts from 1, so 7 lands on row 6.
  const std::vector<Step> steps = {
      {c::JumpTop, 0, 10, 0},    {c::HalfPages, 1, 10, 5},  {c::HalfPages, -1, 3, 4},  {c::HalfPages, -2, 10, 0},
      {c::JumpBottom, 0, 10, 7}, {c::JumpRow, 7, 10, 6},    {c::JumpRow, 1, 10, 0},    {c::CursorRows, 3, 10, 3},
      {c::CursorRows, -9, 10, 0},
  };
  for (const Step& s : steps) {
    run(s.command, s.count, s.list_rows);
    EXPECT_EQ(cursor(), s.row) << int{s.command} << " " << s.count;
  }
}

TEST_F(FileViewCommandsTest, VisualModeExtendsTheSelectionUntilACommandEndsIt) {
  // f8 is selected before visual mode begins and must survive every change of the range; the plain
  // moves that follow leave it alone too.
  tab().selection = {at("a/f8")};
  run(c::JumpTop);
  run(c::CursorRows, 1);
  run(c::VisualEnter);
  EXPECT_TRUE(ui.file_vim.visual);
  EXPECT_EQ(selected(), "f2 f8");
  run(c::CursorRows, 2);
  EXPECT_EQ(selected(), "f2 f3 f4 f8");
  run(c::JumpTop);
  EXPECT_EQ(selected(), "f1 f2 f8");  // the range follows the cursor back past the anchor

  run(c::SortReverse);  // ends visual mode; the selection stays
  EXPECT_FALSE(ui.file_vim.visual);
  EXPECT_FALSE(ui.visual_anchor.has_value());
  // With visual mode over, a move changes only the cursor and no longer the selection.
  run(c::CursorRows, 1);
  EXPECT_EQ(selected(), "f1 f2 f8");
}

TEST_F(FileViewCommandsTest, ViewSizeAndGroupCommands) {
  const std::uint32_t last_icon_level = fs::clamp_icon_level(1000);
  run_with(c::SetView, 1);  // icons
  ASSERT_EQ(tab().view_mode, fs::ViewMode::Icons);
  // A count far past the last level stops there, so the next Zoom reports no change.
  run(c::Zoom, 1000);
  EXPECT_EQ(tab().icon_level, last_icon_level);
  EXPECT_FALSE(run(c::Zoom, 1).changed);  // already the largest
  EXPECT_TRUE(run(c::ZoomReset).changed);  // the first size of the largest class
  EXPECT_EQ(tab().icon_level, store::icon_step_for_class(ui::icon_level_class(last_icon_level)));
  // Shows that the largest class has more than one level; otherwise the reset above would have
  // nothing to change.
  EXPECT_LT(tab().icon_level, last_icon_level);

  run(c::ViewCycle);  // icons wraps to the gallery
  EXPECT_EQ(tab().view_mode, fs::ViewMode::Gallery);
  run_with(c::SetView, 0);
  run(c::ViewCycle);
  EXPECT_EQ(tab().view_mode, fs::ViewMode::Icons);

  run_with(c::SetView, 0);
  EXPECT_FALSE(run(c::ZoomReset).changed);  // already 100
  run(c::Zoom, 5);
  EXPECT_EQ(tab().zoom_percent[fs::kDetailsZoomSlot], 130);  // clamped to the last level
  EXPECT_TRUE(run(c::ZoomReset).changed);
  EXPECT_EQ(tab().zoom_percent[fs::kDetailsZoomSlot], 100);

  ui::set_group_by(tab(), fs::GroupBy::Extension);
  run(c::ToggleGroup);
  EXPECT_EQ(tab().group_by, fs::GroupBy::None);
  // Grouping is None by now, so Extension can come back only if the toggle's earlier grouping was
  // remembered.
  run(c::ToggleGroup);
  EXPECT_EQ(tab().group_by, fs::GroupBy::Extension);
}

TEST_F(FileViewCommandsTest, FileEditsRunTheirActionAndEndVisualMode) {
  run(c::VisualEnter);
  const FileCommandOutcome out = run(c::Trash);
  EXPECT_TRUE(out.done);
  // The hook only records Delete, so the file itself stays on disk.
  EXPECT_EQ(ran, std::vector<store::Action>{store::Action::Delete});
  EXPECT_FALSE(ui.file_vim.visual);
}

TEST_F(FileViewCommandsTest, NewFileTakesTheNextFreeNameAndBecomesTheCursorItem) {
  dir.write("a/untitled file.txt", "");
  dir.write("a/untitled file 2.txt", "");
  run(c::NewFile);
  EXPECT_TRUE(std::filesystem::exists(at("a/untitled file 3.txt")));
  EXPECT_EQ(tab().cursor, at("a/untitled file 3.txt"));
  EXPECT_TRUE(fs::cursor_row(tab()).has_value());  // listed at once
  EXPECT_EQ(ran, std::vector<store::Action>{store::Action::Rename});  // its name is typed next

  run(c::NewFolder);
  EXPECT_TRUE(std::filesystem::is_directory(at("a/untitled folder")));
  EXPECT_TRUE(ui.toasts.toasts.empty());
}

TEST_F(FileViewCommandsTest, NewFileInAReadOnlyFolderShowsWhyAndCreatesNothing) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  // Read and execute still let the folder be listed and entered; only creating entries in it is
  // refused.
  std::filesystem::permissions(at("a"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  run(c::NewFile);
  // Restored before the checks, since a failing ASSERT leaves the test early and the folder must
  // be writable again to be cleaned up.
  std::filesystem::permissions(at("a"), std::filesystem::perms::owner_all);
  EXPECT_FALSE(std::filesystem::exists(at("a/untitled file.txt")));
  EXPECT_TRUE(ran.empty());
  ASSERT_EQ(ui.toasts.toasts.size(), 1u);
  EXPECT_EQ(ui.toasts.toasts[0].kind, ToastKind::Error);
  EXPECT_EQ(ui.toasts.toasts[0].message, "Could not create file: permission denied");
}

}  // namespace
}  // namespace quorin::ui
