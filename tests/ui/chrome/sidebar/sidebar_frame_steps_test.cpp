/*
 * Runs the steps that bring the sidebar up to date for a frame: Open Tabs rows, Storage rows,
 * following the current folder, relisting trees and serving a pending scroll. Each step compares
 * its inputs with what the sidebar recorded under seen or in its other state, and the tests change
 * one input at a time to show when work is redone. The directory tree does its listing when
 * list_all is called, so a test decides what has been read before the next step runs.
 */
#include "ui/chrome/sidebar/sidebar_frame_steps.h"

#include <gtest/gtest.h>

#include "store/settings/sidebar_settings.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

using enum SidebarSectionKind;

class SidebarFrameStepsTest : public quorin::testing::UiWindowTest {
 protected:
  // The sidebar is opened and fully shown by hand because the Open Tabs refresh skips a sidebar
  // whose show_progress is 0.
  SidebarFrameStepsTest() {
    store::sidebar_hidden.set(0);  // Open Tabs is hidden by default
    open_window("/nowhere");
    *ui.sidebar = new_sidebar(fonts);
    ui.sidebar->focus.open = true;
    ui.sidebar->show_progress = 1;
    show_section_kind(*ui.sidebar, OpenTabs);
  }

  // The section must exist, as the index is dereferenced unchecked. Tests look it up again after
  // each refresh instead of keeping a reference.
  const SidebarSection& section(SidebarSectionKind kind) {
    return ui.sidebar->sections[*section_index_of(*ui.sidebar, kind)];
  }
  void refresh_open_tabs() { refresh_open_tabs_rows(*ui.sidebar, ui.pane_root, ui.focused_pane_id, fonts, 1280); }
  std::vector<std::string> open_tab_labels() {
    std::vector<std::string> out;
    for (const SidebarRow& row : section(OpenTabs).rows) out.push_back(row.label.text);
    return out;
  }
  // Builds the same inputs on each call apart from the two flags. The roots callback reads the
  // member through this, so assigning roots changes what the next rebuild finds, but the stamp
  // stays at its default and does not announce the change.
  SidebarStepInputs inputs(bool follow, bool hidden) {
    return SidebarStepInputs{.tree = tree,
                             .storage = StorageSources{.roots = [this] { return roots; },
                                                       .hidden = [](std::string_view) { return false; },
                                                       .usage = [](std::string_view) { return std::nullopt; },
                                                       .probe = [](const std::vector<std::string>&) {},
                                                       .icon = [](std::string_view) { return std::nullopt; },
                                                       .devices = [] { return std::vector<fs::PortableDevice>{}; }},
                             .storage_stamp = {},
                             .follow_folder = follow,
                             .show_hidden = hidden,
                             .metrics = {.font_size = 14, .scale = 1, .top_inset = 40},
                             .window_width = 1280,
                             .window_height = 800,
                             .dt = 0.016F};
  }
  // Works through the queued listings until none is left, so the tree is fully read, as far as
  // requested, on return.
  void list_all() {
    while (tree.work_once()) {
    }
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  // The wake hook does nothing, so queued work waits for list_all.
  fs::DirTree tree{fs::DirTreeHooks{.include_hidden = [] { return false; },
                                    .wake = [] {},
                                    .run_parallel =
                                        [](std::vector<std::function<void()>>& jobs) {
                                          // Jobs run one after another on the calling thread,
                                          // which keeps the outcome the same from run to run.
                                          for (auto& job : jobs) job();
                                        }},
                   false};
  std::vector<std::string> roots;
};

TEST_F(SidebarFrameStepsTest, OpenTabsGetPaneHeadersOnlyWithTwoPanes) {
  refresh_open_tabs();
  EXPECT_EQ(open_tab_labels(), (std::vector<std::string>{"nowhere"}));
  EXPECT_EQ(ui.sidebar->open_tabs_active_row, 0u);

  split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, ui.next_pane_id, 800, ctx);
  refresh_open_tabs();
  // One tab per pane and one heading per pane give four rows, and open_tabs holds an entry for
  // each of them, headings included.
  EXPECT_EQ(open_tab_labels(), (std::vector<std::string>{"Pane 1", "nowhere", "Pane 2", "nowhere"}));
  ASSERT_EQ(ui.sidebar->open_tabs.size(), 4u);
  EXPECT_TRUE(ui.sidebar->open_tabs[0].heading);
  EXPECT_FALSE(ui.sidebar->open_tabs[1].heading);

  // Nothing changed: the rows are kept as they are.
  ui.sidebar->sections[*section_index_of(*ui.sidebar, OpenTabs)].rows.clear();
  // The rows were emptied behind the refresh's back. A rebuild would bring four labels back, so
  // staying empty proves it was skipped.
  refresh_open_tabs();
  EXPECT_TRUE(open_tab_labels().empty());

  // A closed sidebar leaves the section alone.
  ui.sidebar->show_progress = 0;
  // Forgetting the last seen state would force a rebuild in an open sidebar, so show_progress
  // alone is what holds it back here.
  ui.sidebar->seen.open_tabs.reset();
  refresh_open_tabs();
  EXPECT_TRUE(open_tab_labels().empty());
}

TEST_F(SidebarFrameStepsTest, StorageRowsAreTheSectionsRowsAndRebuiltOnChange) {
  roots = {"/"};
  refresh_storage_rows(*ui.sidebar, fonts, inputs(false, false));
  ASSERT_EQ(section(Storage).rows.size(), 1u);
  EXPECT_EQ(section(Storage).rows[0].label.text, "File System");
  EXPECT_EQ(section(Storage).rows[0].tree_kind, TreePayloadKind::Root);

  roots = {"/", dir.path().string()};
  refresh_storage_rows(*ui.sidebar, fonts, inputs(false, false));
  EXPECT_EQ(section(Storage).rows.size(), 1u);  // same stamp, not pending
  SidebarStepInputs changed = inputs(false, false);
  // The second root was already there in the call before; the new stamp is what makes the refresh
  // ask for the roots again.
  changed.storage_stamp.volumes = 1;
  refresh_storage_rows(*ui.sidebar, fonts, changed);
  EXPECT_EQ(section(Storage).rows.size(), 2u);
}

TEST_F(SidebarFrameStepsTest, FollowingUnfoldsTheWayAndTurningItOffFoldsOnlyThat) {
  dir.mkdir("a/b/c");
  dir.mkdir("mine/inner");
  const std::string top = dir.path().string();
  roots = {top};
  Sidebar& s = *ui.sidebar;
  refresh_storage_rows(s, fonts, inputs(true, false));
  // The user unfolded "mine" themselves.
  const fs::TreeNodeId mine = *tree.node_id(top + "/mine");
  // Inserted directly, not by following, so it must survive when following is turned off.
  s.expanded_nodes.insert(mine);

  s.current_folder = top + "/a/b/c";
  follow_current_folder(s, fonts, inputs(true, false));
  const fs::TreeNodeId a = *tree.node_id(top + "/a");
  const fs::TreeNodeId b = *tree.node_id(top + "/a/b");
  EXPECT_TRUE(s.expanded_nodes.contains(*tree.node_id(top)));
  EXPECT_TRUE(s.expanded_nodes.contains(a));
  EXPECT_TRUE(s.expanded_nodes.contains(b));
  EXPECT_FALSE(s.expanded_nodes.contains(*tree.node_id(top + "/a/b/c")));  // the folder itself stays folded
  // The scroll is only recorded here, since the folder has no row to scroll to until the tree has
  // been read.
  EXPECT_EQ(s.seen.scroll_target, tree.node_id(top + "/a/b/c"));

  // Once the tree is read the rows show the way and the scroll is served.
  list_all();
  // Reading and refreshing alternate because a folder can get a row only after its parent was
  // listed. Three folders lie unfolded on the way: top, a and a/b.
  refresh_tree_for_changes(s, fonts, inputs(true, false));
  list_all();
  refresh_tree_for_changes(s, fonts, inputs(true, false));
  list_all();
  refresh_tree_for_changes(s, fonts, inputs(true, false));
  serve_sidebar_scroll(s, inputs(true, false));
  EXPECT_FALSE(s.seen.scroll_target);
  // The way alone takes four rows: top, a, b and c.
  EXPECT_GT(section(Storage).rows.size(), 3u);

  // With following off, the step folds a and b, which it had unfolded itself, and forgets the
  // followed node.
  follow_current_folder(s, fonts, inputs(false, false));
  EXPECT_FALSE(s.expanded_nodes.contains(a));
  EXPECT_FALSE(s.expanded_nodes.contains(b));
  EXPECT_TRUE(s.expanded_nodes.contains(mine));
  EXPECT_FALSE(s.followed_node);
}

TEST_F(SidebarFrameStepsTest, OnlyShowingHiddenItemsOrNotRelistsTheTrees) {
  dir.mkdir("x");
  // An id can be had before the folder is listed; has turns true here once the children were
  // requested and read.
  const fs::TreeNodeId node = *tree.node_id(dir.path().string());
  tree.request_children(node);
  list_all();
  Sidebar& s = *ui.sidebar;
  // Sets the baseline for show_hidden, so the next call is a change and not a first look.
  refresh_tree_for_changes(s, fonts, inputs(false, false));
  ASSERT_TRUE(tree.has(node));
  refresh_tree_for_changes(s, fonts, inputs(false, true));  // mode 0 → 1
  EXPECT_FALSE(tree.has(node));
  // Relisting dropped the node, so it is read afresh. The next refresh passes the same show_hidden
  // as the last one and must keep it.
  tree.request_children(node);
  list_all();
  refresh_tree_for_changes(s, fonts, inputs(false, true));  // mode 1 → 2: still shown
  EXPECT_TRUE(tree.has(node));
}

}  // namespace
}  // namespace quorin::ui
