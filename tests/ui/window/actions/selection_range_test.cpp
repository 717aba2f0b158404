/*
 * Checks how a keyboard range selection grows, shrinks and crosses its anchor. A tab keeps the
 * anchor, the end of the last range and the cursor; moving the cursor and then calling the range
 * function updates the selection. Items selected outside the range must survive, and the range
 * state can be saved and put back.
 */
#include "ui/window/actions/selection_range.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_cursor.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// A tab on "/t" with six files a..f, one row each in that order.
Tab six_files() {
  std::vector<fs::DirEntry> entries;
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
    fs::DirEntry entry;
    entry.name = name;
    entry.path = std::string("/t/") + name;
    entries.push_back(std::move(entry));
  }
  return ui::build_file_tab(ui::TabContext{}, "/t", std::move(entries));
}

std::string names(const Tab& tab) {
  std::string out;
  // Cuts the three characters of "/t/". The paths come out sorted, so f ends the string although
  // it was inserted first.
  for (const auto& path : tab.selection) out += path.substr(3);
  return out;
}

TEST(SelectionRange, TheRangeFollowsTheCursorFromTheAnchorAndGivesBackWhatItLeaves) {
  Tab tab = six_files();
  const ui::TabContext ctx;
  tab.selection.insert("/t/f");  // selected before the range: outside every range below
  tab.range_anchor = "/t/b";
  struct Step {
    const char* cursor;
    const char* selected;
    bool changed;
  };
  const std::vector<Step> steps = {
      {"/t/e", "bcdef", true},
      {"/t/c", "bcf", true},    // shrinking gives d and e back
      {"/t/a", "abf", true},    // across the anchor
      {"/t/a", "abf", false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.cursor);
    tab.cursor = step.cursor;
    // With the anchor at b, moving from e to c releases d and e, and moving on to a releases c.
    // Repeating a changes nothing and returns false.
    EXPECT_EQ(select_range_to_cursor(tab, ctx), step.changed);
    EXPECT_EQ(names(tab), step.selected);
    EXPECT_EQ(tab.range_anchor, "/t/b");
    EXPECT_EQ(tab.range_end, step.cursor);
  }
}

TEST(SelectionRange, AnAnchorNoRowShowsCountsAsTheCursorItem) {
  Tab tab = six_files();
  tab.range_anchor = "/t/gone";
  tab.cursor = "/t/d";
  // The range collapses to the cursor row, d to d, instead of failing on the missing anchor.
  EXPECT_TRUE(select_range_to_cursor(tab, ui::TabContext{}));
  EXPECT_EQ(names(tab), "d");

  tab.cursor.reset();  // no cursor item: nothing to reach
  EXPECT_FALSE(select_range_to_cursor(tab, ui::TabContext{}));
}

TEST(SelectionRange, TheAnchorOrTheCursorStartsTheRangeAndTheStateGoesBack) {
  Tab tab = six_files();
  EXPECT_EQ(ui::anchor_or_focus(tab), std::nullopt);
  tab.cursor = "/t/c";
  EXPECT_EQ(ui::anchor_or_focus(tab), "/t/c");
  tab.range_anchor = "/t/a";
  tab.range_end = "/t/b";
  // The anchor wins over the cursor, which is still on c.
  EXPECT_EQ(ui::anchor_or_focus(tab), "/t/a");

  const RangeState kept{.anchor = tab.range_anchor, .end = tab.range_end};
  tab.range_anchor.reset();
  tab.range_end.reset();
  restore_range_state(tab, kept);
  EXPECT_EQ(tab.range_anchor, "/t/a");
  EXPECT_EQ(tab.range_end, "/t/b");
  // Restoring the range leaves the cursor alone: c is row 2, counted from zero.
  EXPECT_EQ(cursor_row(tab), 2U);
}

}  // namespace
}  // namespace quorin::ui
