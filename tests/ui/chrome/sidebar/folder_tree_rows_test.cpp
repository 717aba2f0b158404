/*
 * Tests how a sidebar row gets the folder tree below it: its expander, its count label and its
 * child rows. The rows are built from what the tree already knows, and asking about an unknown
 * folder only queues work. The tests run that work by hand through work_once, so they can check
 * the state before and after an answer, and can prove that nothing was queued when it returns
 * false.
 */
#include "ui/chrome/sidebar/folder_tree_rows.h"

#include <gtest/gtest.h>

#include <set>

#include "support/temp_dir.h"
#include "text/pinned_fonts.h"

namespace quorin::ui {
namespace {

// A folder tree read step by step by the test, over real folders.
struct TreeFixture {
  quorin::testing::TempDir dir;
  fs::DirTree tree{fs::DirTreeHooks{.include_hidden = [] { return false; },
                                    .wake = [] {},
                                    .run_parallel =
                                        [](std::vector<std::function<void()>>& jobs) {
                                          // Runs the jobs one after another on the calling thread,
                                          // so their results are in place once work_once returns.
                                          for (auto& job : jobs) job();
                                        }},
                   false};
  text::FontContext fonts = text::testing::pinned_fonts();
  // Stands in for the sidebar's record of open folders; context() reads it at the time of each
  // question.
  std::set<fs::TreeNodeId> expanded;

  std::string path(std::string_view relative) const { return (dir.path() / relative).string(); }
  // Dereferences the result directly, so it may be used only for paths the tree accepts.
  fs::TreeNodeId id(std::string_view relative) { return *tree.node_id(path(relative)); }
  // Lists the folder as the reader would, leaving nothing queued.
  void list(std::string_view relative) {
    tree.request_children(id(relative));
    // One request can lead to further work, such as probing the children found, so this runs until
    // the queue is empty.
    while (tree.work_once()) {
    }
  }
  TreeContext context() {
    // The lambda holds a pointer to the fixture, so the context must not outlive it. Later changes
    // to expanded are visible through a context made earlier.
    return TreeContext{.is_expanded = [this](fs::TreeNodeId node) { return expanded.contains(node); }};
  }
};

TEST(FolderTreeRows, VirtualPathsStayPlainRows) {
  TreeFixture f;
  // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
  // and the "de" of "dev" would become part of it.
  for (std::string_view path : {"", "trash://", "\x01" "dev:phone\x02", "tag:Red"}) {
    EXPECT_EQ(attach_folder_tree(f.tree, f.fonts, path, 0, f.context()), std::nullopt);
  }
  EXPECT_FALSE(f.tree.work_once());  // nothing asked of the reader
}

TEST(FolderTreeRows, CountLabelAndExpanderFollowTheKnownSubfolders) {
  TreeFixture f;
  f.dir.mkdir("empty");
  // A file alone must not give the folder an expander, since only sub-folders count.
  f.dir.write("empty/file.txt", "x");
  for (const char* name : {"three/a", "three/b", "three/c"}) f.dir.mkdir(name);
  // Both folders are read beforehand, so the checks below see known children instead of a guess.
  f.list("empty");
  f.list("three");

  const auto empty = attach_folder_tree(f.tree, f.fonts, f.path("empty"), 0, f.context());
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->expander, ExpanderState::NoSubfolders);
  EXPECT_FALSE(empty->count_label);

  const auto closed = attach_folder_tree(f.tree, f.fonts, f.path("three"), 0, f.context());
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->expander, ExpanderState::Collapsed);
  ASSERT_TRUE(closed->count_label);
  EXPECT_EQ(closed->count_label->text, "+3");
  EXPECT_TRUE(closed->rows.empty());

  f.expanded.insert(f.id("three"));
  // Depth 2 is that of the row the tree hangs from, so its children are expected at depth 3.
  const auto open = attach_folder_tree(f.tree, f.fonts, f.path("three"), 2, f.context());
  ASSERT_TRUE(open);
  EXPECT_EQ(open->expander, ExpanderState::Expanded);
  ASSERT_EQ(open->rows.size(), 3u);
  EXPECT_EQ(open->rows[0].label.text, "a");
  EXPECT_EQ(open->rows[0].path, f.path("three/a"));
  EXPECT_EQ(open->rows[0].depth, 3);
  // The probe of each child found nothing below it.
  EXPECT_EQ(open->rows[0].expander, kRowNoExpander);
}

TEST(FolderTreeRows, AnUnknownFolderIsListedOnceAndProbedOnce) {
  TreeFixture f;
  f.dir.mkdir("top/sub");
  f.dir.mkdir("leaf");
  const fs::TreeNodeId top = f.id("top");
  f.expanded.insert(top);
  std::vector<SidebarRow> rows;
  // The folder is expanded but not read yet, so this adds no rows and queues one read.
  add_child_rows(rows, f.tree, f.fonts, f.context(), top, 1);
  add_child_rows(rows, f.tree, f.fonts, f.context(), top, 1);  // a second rebuild before the answer
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(f.tree.work_once());
  // The second call must not have queued the same folder again, so one step empties the queue.
  EXPECT_FALSE(f.tree.work_once());
  add_child_rows(rows, f.tree, f.fonts, f.context(), top, 1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].path, f.path("top/sub"));

  // Neither children nor a probe known: an expander until the probe says
  // "none", and only one probe however often it is asked.
  const fs::TreeNodeId leaf = f.id("leaf");
  // Showing an expander for an unknown folder is provisional: it stays until the probe answers.
  // Asking also queues that probe, and the repeated call on the next line must not add another.
  EXPECT_EQ(node_expander_state(f.tree, {}, leaf), ExpanderState::Collapsed);
  EXPECT_EQ(node_expander_state(f.tree, {}, leaf), ExpanderState::Collapsed);
  EXPECT_TRUE(f.tree.work_once());
  EXPECT_FALSE(f.tree.work_once());
  EXPECT_EQ(node_expander_state(f.tree, {}, leaf), ExpanderState::NoSubfolders);
}

TEST(FolderTreeRows, RowsStopSixteenLevelsBelowTheSectionRow) {
  TreeFixture f;
  std::string chain = "n0";
  // Creates a chain of 19 nested folders, n0 to n18, which is deeper than the limit under test.
  for (int level = 1; level <= 18; ++level) chain += "/n" + std::to_string(level);
  f.dir.mkdir(chain);
  std::string relative = "n0";
  // Reads and expands n0 to n17, so neither missing data nor a closed folder can be what ends the
  // rows.
  for (int level = 0; level <= 17; ++level) {
    f.list(relative);
    f.expanded.insert(f.id(relative));
    relative += "/n" + std::to_string(level + 1);
  }
  const auto attached = attach_folder_tree(f.tree, f.fonts, f.path("n0"), 0, f.context());
  ASSERT_TRUE(attached);
  ASSERT_EQ(attached->rows.size(), 16u);
  // The section row has depth 0, so row i sits at depth i + 1 and the last of the 16, n16, at
  // depth 16.
  for (std::size_t i = 0; i < attached->rows.size(); ++i) EXPECT_EQ(attached->rows[i].depth, i + 1);
  EXPECT_EQ(attached->rows.back().label.text, "n16");
  EXPECT_FALSE(f.tree.work_once());  // the level-17 rows were not asked for either
}

TEST(FolderTreeRows, OnePathIsOneNodeInEverySection) {
  TreeFixture f;
  f.dir.mkdir("shared/inner");
  f.list("shared");
  const auto in_places = attach_folder_tree(f.tree, f.fonts, f.path("shared"), 0, f.context());
  const auto in_recents = attach_folder_tree(f.tree, f.fonts, f.path("shared"), 0, f.context());
  ASSERT_TRUE(in_places && in_recents);
  // Because both sections get the same node, opening the folder in one of them opens it in the
  // other.
  EXPECT_EQ(in_places->node, in_recents->node);

  f.expanded.insert(in_places->node);
  EXPECT_EQ(attach_folder_tree(f.tree, f.fonts, f.path("shared"), 0, f.context())->rows.size(), 1u);

  // A collapsing node keeps its rows while its animation runs.
  f.expanded.clear();
  TreeContext animating = f.context();
  // The expanded set is already empty, so this node id is all that keeps the child rows, and the
  // closing animation still has something to move. The expander shows Collapsed at once.
  animating.animating = in_places->node;
  const auto collapsing = attach_folder_tree(f.tree, f.fonts, f.path("shared"), 0, animating);
  EXPECT_EQ(collapsing->expander, ExpanderState::Collapsed);
  EXPECT_EQ(collapsing->rows.size(), 1u);
}

}  // namespace
}  // namespace quorin::ui
