/*
 * Checks which rows get their labels shaped and in what order they are recorded. Visible items
 * come either as a range with a hidden gap or as an explicit list of indices, and both go through
 * shape_visible_rows. A tab with a freshly reset row cache is shaped with a stub, and the tests
 * then read the tab's window of shaped rows and its cache.
 */
#include "ui/chrome/window_panes/shape_visible_rows.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/views/file_view/row_shaping.h"
#include "text/text_layout.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// A tab of n entries, one row each, whose rows are shaped into empty
// layouts.
Tab tab_with(std::size_t n) {
  Tab tab;
  tab.location = "/d";
  for (std::size_t i = 0; i < n; ++i) {
    fs::DirEntry e;
    e.name = "f" + std::to_string(i);
    e.path = "/d/" + e.name;
    tab.entries.push_back(e);
    tab.rows.push_back(fs::ViewRow{.match_positions = {}, .entry = static_cast<std::uint32_t>(i), .depth = 0, .score = 0});
  }
  ui::reset_row_cache(tab);
  return tab;
}

ui::TabContext empty_shaper() {
  ui::TabContext ctx;
  // Makes a new layout on each call, so a label shaped twice would not share its pointer with the
  // first one.
  ctx.shape_item_label = [](std::string_view, const ui::ItemMetrics&) {
    return std::shared_ptr<const text::TextLayout>(std::make_shared<text::TextLayout>());
  };
  return ctx;
}

std::vector<std::size_t> shaped(const Tab& tab) {
  return {tab.shaped_row_window.begin(), tab.shaped_row_window.end()};
}

TEST(ShapeVisibleRows, ShapesBothPartsOfASplitRangeAndSkipsAnEmptySecond) {
  const ui::TabContext ctx = empty_shaper();
  struct Case {
    ui::SplitRange range;
    std::vector<std::size_t> expected;
  };
  // Both parts are half-open: 1 to 3 and 6 to 8 give rows 1, 2, 6 and 7. With hidden_end equal to
  // end the second part is empty.
  for (const Case& c : {
           Case{{.start = 1, .hidden_start = 3, .hidden_end = 6, .end = 8}, {1, 2, 6, 7}},
           Case{{.start = 2, .hidden_start = 4, .hidden_end = 9, .end = 9}, {2, 3}},
           Case{{.start = 8, .hidden_start = 20, .hidden_end = 20, .end = 20}, {8, 9}},  // clipped to the rows
       }) {
    Tab tab = tab_with(10);
    const VisibleItems rows = c.range;
    shape_visible_rows(tab, rows, ctx);
    EXPECT_EQ(shaped(tab), c.expected);
  }
}

TEST(ShapeVisibleRows, AListShapesItsEntriesOnceAndSkipsThoseOutOfRange) {
  const ui::TabContext ctx = empty_shaper();
  Tab tab = tab_with(5);
  shape_visible_rows(tab, VisibleItems{std::vector<std::size_t>{4, 1}}, ctx);
  const auto first = tab.row_cache[4];
  // An entry already shaped keeps its labels and its place; 7 is past the end.
  const VisibleItems again = std::vector<std::size_t>{4, 7, 0};
  // The count is the length of the list, so it includes 7 although the tab has only five rows.
  EXPECT_EQ(visible_row_count(again), 3u);
  shape_visible_rows(tab, again, ctx);
  // Entry 1 stays in the window although the second list leaves it out; 0 is added at the end.
  EXPECT_EQ(shaped(tab), (std::vector<std::size_t>{4, 1, 0}));
  EXPECT_EQ(tab.row_cache[4], first);
}

}  // namespace
}  // namespace quorin::ui
