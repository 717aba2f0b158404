#include "ui/views/file_view/tab_cursor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/selection.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

// A tab on "/f" with one row per name, in the order given.
Tab tab_of(std::initializer_list<const char*> names) {
  std::vector<fs::DirEntry> entries;
  for (const char* name : names) {
    fs::DirEntry e;
    e.name = name;
    e.path = std::string("/f/") + name;
    entries.push_back(std::move(e));
  }
  return build_file_tab(TabContext{}, "/f", std::move(entries));
}

std::string selected(const Tab& tab) {
  std::string out;
  for (const auto& path : tab.selection) out += path.substr(3);
  return out;
}

TEST(TabCursor, ClicksToggleExtendAndShrinkTheRange) {
  Tab tab = tab_of({"a", "b", "c", "d", "e", "f"});
  const TabContext ctx;
  click_select(tab, ctx, "/f/a", false, false);
  EXPECT_EQ(selected(tab), "a");
  EXPECT_EQ(tab.range_anchor, "/f/a");
  click_select(tab, ctx, "/f/e", true, false);
  EXPECT_EQ(selected(tab), "abcde");
  EXPECT_EQ(tab.cursor, "/f/e");
  click_select(tab, ctx, "/f/c", true, false);
  EXPECT_EQ(selected(tab), "abc");
  EXPECT_EQ(tab.range_end, "/f/c");
  EXPECT_EQ(tab.range_anchor, "/f/a");
  // A plain click on a selected item deselects it and makes it the anchor.
  click_select(tab, ctx, "/f/b", false, false);
  EXPECT_EQ(selected(tab), "ac");
  EXPECT_EQ(tab.range_anchor, "/f/b");
  EXPECT_FALSE(tab.range_end);
}

TEST(TabCursor, ToggleRangeGivesTheRangeTheItemsNewState) {
  Tab tab = tab_of({"a", "b", "c", "d"});
  tab.selection = {"/f/b", "/f/c"};
  tab.range_anchor = "/f/a";
  click_select(tab, TabContext{}, "/f/d", true, true);
  EXPECT_EQ(selected(tab), "abcd");
  EXPECT_EQ(tab.range_anchor, "/f/d");
}

TEST(TabCursor, KeepCursorVisibleScrollsTheLeastDistance) {
  Tab tab = tab_of({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
  const float h = item_size(tab);
  fs::set_cursor_row(tab, 9);
  keep_cursor_visible(tab, 3 * h);
  EXPECT_FLOAT_EQ(tab.list_scroll, 7 * h);
  fs::set_cursor_row(tab, 2);
  keep_cursor_visible(tab, 3 * h);
  EXPECT_FLOAT_EQ(tab.list_scroll, 2 * h);
}

// A cursor put on an item comes into view the way the view shows it: the
// list on its next layout, the gallery at once.
TEST(TabCursor, APlacedCursorComesIntoViewTheWayTheViewShowsIt) {
  Tab list = tab_of({"a", "b", "c"});
  set_cursor_to_path(list, "/f/c");
  EXPECT_EQ(list.cursor, "/f/c");
  EXPECT_TRUE(list.cursor_scroll_pending);

  Tab gallery = tab_of({"a", "b", "c"});
  gallery.view_mode = fs::ViewMode::Gallery;
  set_cursor_to_path(gallery, "/f/c");
  EXPECT_EQ(gallery.gallery_index, 2.0F);
  EXPECT_EQ(gallery.gallery_target, 2.0F);
  EXPECT_FALSE(gallery.cursor_scroll_pending);

  set_cursor_to_path(gallery, "/f/missing");
  EXPECT_EQ(gallery.cursor, "/f/c") << "an item not listed leaves the cursor";
}

}  // namespace
}  // namespace quorin::ui
