#include "ui/window/state/pane_finders.h"

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using testing::four_panes;

TEST(PaneFinders, PanesAreVisitedInTreeOrderAndTheEarliestMatchWins) {
  PaneNode root = four_panes();
  // Panes 3 and 4 both match; 3 comes first even though 4 is shallower.
  find_pane(root, 3)->filter_focus = true;
  find_pane(root, 4)->filter_focus = true;
  EXPECT_EQ(filter_focus_pane_walk(root), 3U);
  set_filter_focus_walk(root, 2);
  EXPECT_EQ(filter_focus_pane_walk(root), 2U);
  EXPECT_FALSE(find_pane(root, 3)->filter_focus);
  set_filter_focus_walk(root, std::nullopt);
  EXPECT_EQ(filter_focus_pane_walk(root), std::nullopt);
}

TEST(PaneFinders, TabsAreFoundByIdAmongPlainFolderTabsOnly) {
  PaneNode root = four_panes();
  // A preview tab in pane 2 carries the id first in tree order; only the
  // folder tab in pane 3 counts.
  Tab preview = ui::new_preview_tab(ui::TabContext{}, {});
  preview.tab_id = 77;
  find_pane(root, 2)->tabs.push_back(std::move(preview));
  Tab folder = ui::build_file_tab(ui::TabContext{}, "/data", {});
  folder.tab_id = 77;
  find_pane(root, 3)->tabs.push_back(std::move(folder));

  ASSERT_NE(find_tab_by_id(root, 77), nullptr);
  EXPECT_EQ(find_tab_by_id(root, 77)->location, "/data");
  EXPECT_EQ(find_tab_by_id(root, 78), nullptr);
}

}  // namespace
}  // namespace quorin::ui
