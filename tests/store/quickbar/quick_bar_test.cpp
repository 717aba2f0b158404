/*
 * Exercises the quick bar's shared settings and the lines they are read from. Moves and removals
 * act on the record behind quick_bar_settings(), whose revision rises by one for a change and
 * stands still otherwise. On loading, read_quick_bar_line gathers values into the optionals of a
 * QuickBarLines, quick_bar_settings_from_lines fills what is absent with defaults, and
 * set_quick_bar_settings applies the record if it differs from the current one.
 */
#include <gtest/gtest.h>

#include "store/quickbar/quick_bar.h"
#include "store/quickbar/quick_bar_lines.h"
#include "store/settings_fixture.h"

namespace quorin::store {
namespace {

using QuickBar = SettingsTest;

// Three items told apart by position: 0 copy, 1 cut, 2 paste.
const std::vector<QuickBarItem> kThree = {Action::CopyFiles, Action::CutFiles, Action::PasteFiles};

// Has to return void for ASSERT_TRUE to compile; a failure leaves this helper but not the calling
// test.
void use_three_items() {
  QuickBarSettings settings;
  settings.items = kThree;
  ASSERT_TRUE(set_quick_bar_settings(settings));
}

std::vector<QuickBarItem> in_order(std::initializer_list<std::size_t> indices) {
  std::vector<QuickBarItem> items;
  for (std::size_t i : indices) items.push_back(kThree[i]);
  return items;
}

TEST_F(QuickBar, MovesLandInTheGapAndNoOpMovesChangeNothing) {
  struct Case {
    // "to" counts gaps in the list before the item is taken out, so it runs from 0 to the size.
    // Moving 0 to gap 2 puts copy between cut and paste, giving 1, 0, 2. Gaps 0 and 1 both touch
    // item 0, so moving it there does nothing.
    std::size_t from, to;
    bool moved;
    std::vector<QuickBarItem> after;
  };
  for (const Case& c : {
           Case{0, 3, true, in_order({1, 2, 0})},
           Case{2, 0, true, in_order({2, 0, 1})},
           Case{0, 2, true, in_order({1, 0, 2})},
           Case{0, 1, false, kThree},  // lands where it is
           Case{1, 1, false, kThree},
           Case{3, 0, false, kThree},  // no such item
           Case{0, 4, false, kThree},  // past the end
       }) {
    use_three_items();
    // Read after the setup, which raises the revision itself.
    const std::uint64_t revision = quick_bar_settings().revision;
    EXPECT_EQ(move_quickbar_item(c.from, c.to), c.moved) << c.from << "->" << c.to;
    EXPECT_EQ(quick_bar_settings().items, c.after) << c.from << "->" << c.to;
    EXPECT_EQ(quick_bar_settings().revision, revision + (c.moved ? 1 : 0));
    // Back to the defaults, so that the next use_three_items is a real change. After a refused
    // move the list would still equal kThree, and its ASSERT_TRUE would fail.
    set_quick_bar_settings(QuickBarSettings{});
  }
}

TEST_F(QuickBar, RemovingChecksTheIndex) {
  // The default bar has 11 items, so 10 is the last valid index and 11 the first bad one.
  ASSERT_EQ(quick_bar_settings().items.size(), 11U);
  EXPECT_FALSE(remove_quickbar_item(11));
  EXPECT_EQ(quick_bar_settings().revision, 0U);
  EXPECT_TRUE(remove_quickbar_item(10));
  EXPECT_EQ(quick_bar_settings().items.size(), 10U);
  EXPECT_EQ(quick_bar_settings().revision, 1U);
  EXPECT_FALSE(is_default_quick_bar(quick_bar_settings().items));
}

TEST_F(QuickBar, RowCountDependsOnLayoutAndShownRows) {
  using enum QuickBarLayout;
  // Split gives each shown part its own row, merged puts both on one, and off shows none. Merged
  // with nothing to show has no row either.
  struct Case {
    QuickBarLayout layout;
    bool tools, favorites;
    std::size_t rows;
  };
  for (const Case& c : {
           Case{split, true, true, 2},
           Case{merged, true, true, 1},
           Case{off, true, true, 0},
           Case{split, true, false, 1},
           Case{split, false, true, 1},
           Case{merged, false, false, 0},
       }) {
    EXPECT_EQ(quickbar_row_count(c.layout, c.tools, c.favorites), c.rows)
        << int(c.layout) << c.tools << c.favorites;
  }
}

TEST_F(QuickBar, ApplyingAnEqualRecordKeepsTheRevision) {
  // No lines at all yield the default record, which equals the current one, so false is returned.
  EXPECT_FALSE(set_quick_bar_settings(quick_bar_settings_from_lines({})));
  EXPECT_EQ(quick_bar_settings().revision, 0U);
  QuickBarLines lines;
  // One differing field is enough to count as a change.
  lines.favbar_root = 4;
  EXPECT_TRUE(set_quick_bar_settings(quick_bar_settings_from_lines(lines)));
  EXPECT_EQ(quick_bar_settings().revision, 1U);
  // The lines held no items, and an absent list means the default bar.
  EXPECT_TRUE(is_default_quick_bar(quick_bar_settings().items));
}

QuickBarLines read_lines(std::initializer_list<std::pair<std::string_view, std::string_view>> lines) {
  QuickBarLines out;
  // All lines go into one record in order, since item lines append and a later style line
  // overrides an earlier one.
  for (const auto& [key, value] : lines) read_quick_bar_line(out, key, value);
  return out;
}

TEST_F(QuickBar, ItemLinesKeepWhatParsesAndAnyLineWithAValueMakesTheListPresent) {
  // An absent list and an empty one differ: absent brings the default bar, empty is a bar without
  // items. A line with no value leaves the list absent, while "none" or even an unreadable item
  // makes it present.
  EXPECT_FALSE(read_lines({{"quickbar_item", ""}}).items);
  EXPECT_EQ(read_lines({{"quickbar_item", "none"}}).items, std::vector<QuickBarItem>{});
  EXPECT_EQ(read_lines({{"quickbar_item", "bogus"}}).items, std::vector<QuickBarItem>{});

  // Five of the ten lines survive. The unknown action, the empty command and the folder ids 0 and
  // -3 are dropped without harming their neighbours, and a blank after the colon is skipped.
  const QuickBarLines lines = read_lines({
      {"quickbar_item", "action: Refresh"},
      {"quickbar_item", "action:NoSuchAction"},
      {"quickbar_item", "cmd:"},
      {"quickbar_item", "cmd: c7"},
      {"quickbar_item", "folder:0"},
      {"quickbar_item", "folder:-3"},
      {"quickbar_item", "folder:12"},
      {"quickbar_item", "bookmark:/srv/a%0Ab"},
      {"quickbar_item", "spring"},
      {"quickbar_item", "none"},  // "none" after items adds nothing
  });
  const std::vector<QuickBarItem> expected = {Action::Refresh, QuickBarCommand{"c7"}, QuickBarFolder{12},
                                              QuickBarBookmark{"/srv/a\nb"}, QuickBarSpring{}};
  EXPECT_EQ(lines.items, expected);
}

TEST_F(QuickBar, StyleLinesTakeOnlyTheirOwnWords) {
  const QuickBarLines good = read_lines({{"quickbar_layout", "split"},
                                         {"quickbar_labels", "icon_text"},
                                         {"quickbar_tools_scale", "80"},
                                         {"favbar_root", "9"}});
  EXPECT_EQ(good.layout, QuickBarLayout::split);
  EXPECT_EQ(good.labels, QuickBarLabels::icon_text);
  // The word 80 is stored as the value 0, so this field does not hold the number as written.
  EXPECT_EQ(good.tools_scale, 0);
  EXPECT_EQ(good.favbar_root, 9U);

  // The last occurrence decides, even when it does not parse.
  const QuickBarLines bad = read_lines({{"quickbar_layout", "split"},
                                        {"quickbar_layout", "Split"},
                                        {"quickbar_tools_scale", "85"},
                                        {"quickbar_tools", "yes"},
                                        {"favbar_root", "9"},
                                        {"favbar_root", "0"}});
  // The earlier "split" is cleared by the unreadable "Split", as 9 is by 0 for favbar_root below.
  // Words are case-sensitive.
  EXPECT_FALSE(bad.layout);
  EXPECT_FALSE(bad.tools_scale);
  EXPECT_FALSE(bad.tools);
  EXPECT_FALSE(bad.favbar_root);
}

}  // namespace
}  // namespace quorin::store
