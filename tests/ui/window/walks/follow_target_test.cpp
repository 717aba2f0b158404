/*
 * Checks how a preview's target is chosen, first from a single tab and then from a pane in the
 * tree. For a tab, the selection comes before the cursor and the cursor before the folder itself.
 * For a pane, a missing pane and a pane with no folder tab give two different answers.
 */
#include "ui/window/walks/follow_target.h"

#include <gtest/gtest.h>

#include <limits>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

fs::DirEntry entry(std::string path, bool folder, std::uint64_t size) {
  fs::DirEntry e;
  e.path = std::move(path);
  e.name = e.path;
  e.is_folder = folder;
  e.size = size;
  return e;
}

// The first file's size is 5 below the largest 64-bit value. Adding the second file's 10 would
// wrap round to 4, so the summary must stop at the maximum instead.
Tab folder_tab() {
  constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max() - 5;
  return ui::build_file_tab(ui::TabContext{}, "/d",
                            {entry("/d/a", false, kHuge), entry("/d/b", false, 10), entry("/d/sub", true, 0)});
}

TEST(FollowTarget, SelectionCursorAndFolderDecideWhatIsFollowed) {
  using Kind = FollowTarget::Kind;
  struct Case {
    const char* name;
    std::set<std::string, std::less<>> selection;
    std::optional<std::string> cursor;
    FollowTarget expected;
  };
  // In the summary case the item is still the cursor's path, while the counts split the three
  // selected entries into two files and one folder.
  const Case cases[] = {
      {"one selected item wins over the cursor", {"/d/b"}, "/d/a", {.kind = Kind::Item, .item = "/d/b"}},
      {"several give a summary whose size saturates",
       {"/d/a", "/d/b", "/d/sub"},
       "/d/sub",
       {.kind = Kind::Summary,
        .item = "/d/sub",
        .selected = 3,
        .selected_files = 2,
        .selected_folders = 1,
        .files_size = std::numeric_limits<std::uint64_t>::max()}},
      {"nothing selected follows the cursor", {}, "/d/a", {.kind = Kind::Item, .item = "/d/a"}},
      {"no cursor shows the folder", {}, std::nullopt, {.kind = Kind::Folder, .folder = "/d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh tab, so no selection or cursor carries over.
    Tab tab = folder_tab();
    tab.selection = c.selection;
    tab.cursor = c.cursor;
    EXPECT_EQ(follow_target_of_tab(tab), c.expected);
  }
}

TEST(FollowTarget, APaneWithoutFolderTabsOrAGonePaneIsReported) {
  PaneNode root = testing::leaf(1);
  // Puts a preview in place of the pane's active tab, which leaves the pane without a folder to
  // follow.
  active_tab(*find_pane(root, 1)) = ui::new_preview_tab(ui::TabContext{}, {});
  EXPECT_EQ(follow_target(root, 1).kind, FollowTarget::Kind::NoSource);
  EXPECT_EQ(follow_target(root, 2).kind, FollowTarget::Kind::PaneGone);

  // The active preview tab follows the pane's folder tab beside it.
  Pane& pane = *find_pane(root, 1);
  // The active index is not touched, so the preview stays active and the folder tab has to be
  // found beside it.
  pane.tabs.push_back(folder_tab());
  pane.tabs.back().cursor = "/d/b";
  EXPECT_EQ(follow_target(root, 1), (FollowTarget{.kind = FollowTarget::Kind::Item, .item = "/d/b"}));
}

}  // namespace
}  // namespace quorin::ui
