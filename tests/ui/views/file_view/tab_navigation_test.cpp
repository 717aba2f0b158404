#include "ui/views/file_view/tab_navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <string>

#include "fs/english_texts.h"
#include "fs/tabs/file_tab_build.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using quorin::testing::EnglishTexts;

class TabNavigationTest : public ::testing::Test {
 protected:
  TabNavigationTest() {
    for (const char* name : {"a", "b"}) dir.write(std::string(name) + "/file.txt", "x");
  }
  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }

  // A tab that went from a to b, with "zzz" typed into its filter bar.
  Tab typed_tab() {
    Tab tab = ui::file_tab_from_session(ctx, at("a"));
    enter_folder(tab, ctx, at("b"));
    tab.filter_field.text = tab.filter_text = "zzz";
    return tab;
  }

  EnglishTexts english;
  ::quorin::testing::TempDir dir;
  ui::TabContext ctx;
};

// Every move the window makes empties the filter bar's field with the
// filter; a step that goes nowhere leaves both as typed.
TEST_F(TabNavigationTest, AMoveEmptiesTheFilterBarAndAStepThatGoesNowhereKeepsIt) {
  const struct {
    const char* name;
    std::function<void(Tab&)> step;
    bool moves;
  } cases[] = {
      {"navigate", [&](Tab& t) { navigate_to(t, ctx, at("a")); }, true},
      {"enter", [&](Tab& t) { enter_folder(t, ctx, at("a")); }, true},
      {"enter the same folder", [&](Tab& t) { enter_folder(t, ctx, at("b")); }, false},
      {"back", [&](Tab& t) { EXPECT_TRUE(tab_go_back(t, ctx)); }, true},
      {"forward at the end", [&](Tab& t) { EXPECT_FALSE(tab_go_forward(t, ctx)); }, false},
      {"history jump", [&](Tab& t) { EXPECT_TRUE(navigate_history_to(t, ctx, 0)); }, true},
      {"history jump to the current entry", [&](Tab& t) { EXPECT_FALSE(navigate_history_to(t, ctx, 1)); }, false},
      {"parent", [&](Tab& t) { EXPECT_TRUE(go_to_parent_folder(t, ctx)); }, true},
  };
  for (const auto& c : cases) {
    Tab tab = typed_tab();
    c.step(tab);
    const std::string left = c.moves ? "" : "zzz";
    EXPECT_EQ(tab.filter_field.text, left) << c.name;
    EXPECT_EQ(tab.filter_text, left) << c.name;
  }
}

// The view starts over on a move: its scroll offsets, the preview stage and
// the columns; the columns view going up keeps what its columns had and
// gives the parent's new column the first place.
TEST_F(TabNavigationTest, AMoveStartsTheViewOverAndGoingUpKeepsTheColumnsBelow) {
  Tab tab = typed_tab();
  tab.list_scroll = 300.0F;
  tab.gallery_target = tab.gallery_index = 2.0F;
  tab.zoom = 2.0F;
  tab.columns_scroll_x = 40.0F;
  enter_folder(tab, ctx, at("a"));
  EXPECT_EQ(tab.list_scroll, 0.0F);
  EXPECT_EQ(tab.gallery_target, 0.0F);
  EXPECT_EQ(tab.zoom, 1.0F);
  EXPECT_EQ(tab.columns_scroll_x, 0.0F);

  dir.write("a/inner/file.txt", "x");
  Tab columns = ui::file_tab_from_session(ctx, at("a/inner"));
  columns.view_mode = fs::ViewMode::Columns;
  columns.column_cursors = {at("a/inner/file.txt")};
  columns.column_scrolls = {12.0F};
  columns.column_widths = {ColumnWidth{.width = 300.0F}};
  ASSERT_TRUE(go_to_parent_folder(columns, ctx));
  ASSERT_EQ(columns.column_paths.size(), 2U);
  EXPECT_EQ(columns.column_scrolls, (std::vector<float>{0.0F, 12.0F}));
  ASSERT_EQ(columns.column_widths.size(), 2U);
  EXPECT_FLOAT_EQ(columns.column_widths[0].width, 220.0F);
  EXPECT_FLOAT_EQ(columns.column_widths[1].width, 300.0F);
}

}  // namespace
}  // namespace quorin::ui
