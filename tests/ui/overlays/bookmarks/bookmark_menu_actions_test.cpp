/*
 * Checks the menu commands for bookmarks: making, renaming and deleting a folder, renaming a
 * bookmark, and bookmarking a list of tabs. Making a subfolder writes to the shared store, and
 * both that and renaming open a name field in the popup, so the tests look at the store as well as
 * at ui.bookmarks_popup. The window fixture supplies that popup and the context from which tabs
 * are built.
 */
#include "ui/overlays/bookmarks/bookmark_menu_actions.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

class BookmarkMenuActions : public quorin::testing::UiWindowTest {
 protected:
  BookmarkMenuActions() {
    open_window(dir.path().string());
    // Emptied after the window is open, so a test starts without bookmarks whatever opening did to
    // the store.
    store::replace_bookmark_store({});
  }
  ~BookmarkMenuActions() override { store::replace_bookmark_store({}); }

  std::uint32_t folder(std::string_view name) {
    return *store::create_bookmark_folder(*store::lock_bookmark_store(), name, std::nullopt);
  }

  text::FontContext fonts = text::testing::pinned_fonts();
  const Rect anchor = pointer_anchor_rect(100, 50);
};

TEST_F(BookmarkMenuActions, FolderItemsMakeRenameAndDelete) {
  // The pointer turns into a 24 by 20 rectangle centred on it: 100 - 12 = 88 and 50 - 10 = 40.
  EXPECT_EQ(anchor, (Rect{88, 40, 24, 20}));
  const std::uint32_t work = folder("Work");

  // A new subfolder is filed under the folder, which opens, and its name
  // is up for editing in the popup.
  ASSERT_TRUE(run_bookmark_folder_action(ui.bookmarks_popup, ui.focused_pane_id, fonts, "bm_new_sub", work, anchor));
  const store::BookmarkStore after = store::copy_bookmark_store();
  // The action returns a bool and not the new id, so the subfolder is looked up by its parent. The
  // iterator points into after, which has to stay in scope while sub is used.
  const auto sub = std::find_if(after.folders.begin(), after.folders.end(),
                                [&](const store::BookmarkFolder& f) { return f.parent == work; });
  ASSERT_NE(sub, after.folders.end());
  EXPECT_EQ(sub->name, "New folder");
  EXPECT_TRUE(ui.bookmarks_popup.open);
  ASSERT_TRUE(ui.bookmarks_popup.rename.has_value());
  EXPECT_EQ(ui.bookmarks_popup.rename->target, (BookmarkItemRef{.folder_id = sub->id, .path = std::nullopt}));
  EXPECT_EQ(ui.bookmarks_popup.rename->field.text, "New folder");

  // The subfolder's rename is still under way here. This one takes its place, so the field's text
  // goes from "New folder" to "Work".
  ASSERT_TRUE(run_bookmark_folder_action(ui.bookmarks_popup, ui.focused_pane_id, fonts, "bm_rename", work, anchor));
  EXPECT_EQ(ui.bookmarks_popup.rename->field.text, "Work");

  EXPECT_TRUE(run_bookmark_folder_action(ui.bookmarks_popup, ui.focused_pane_id, fonts, "bm_delete", work, anchor));
  EXPECT_EQ(store::find_bookmark_folder(store::copy_bookmark_store().folders, work), nullptr);
  // A folder that is gone offers nothing to rename or fill.
  EXPECT_FALSE(run_bookmark_folder_action(ui.bookmarks_popup, ui.focused_pane_id, fonts, "bm_rename", work, anchor));
  EXPECT_FALSE(run_bookmark_folder_action(ui.bookmarks_popup, ui.focused_pane_id, fonts, "bm_new_sub", work, anchor));
}

TEST_F(BookmarkMenuActions, RenamingABookmarkNeedsOne) {
  EXPECT_FALSE(rename_bookmark_in_popup(ui.bookmarks_popup, ui.focused_pane_id, fonts, "/srv/music", anchor));
  // A refused rename leaves the popup shut, so no field without a target comes up.
  EXPECT_FALSE(ui.bookmarks_popup.open);
  store::add_bookmark(*store::lock_bookmark_store(), "/srv/music", "Music", std::nullopt);
  ASSERT_TRUE(rename_bookmark_in_popup(ui.bookmarks_popup, ui.focused_pane_id, fonts, "/srv/music", anchor));
  ASSERT_TRUE(ui.bookmarks_popup.rename.has_value());
  EXPECT_EQ(ui.bookmarks_popup.rename->field.text, "Music");
}

TEST_F(BookmarkMenuActions, AllTabsGoIntoATabGroupFolder) {
  store::add_bookmark(*store::lock_bookmark_store(), "/srv/a", "", std::nullopt);
  // Two file tabs, one of them for a path already bookmarked at the top level, mixed with the two
  // kinds that have to be skipped.
  std::vector<Tab> tabs;
  tabs.push_back(ui::build_file_tab(ctx, "/srv/a", {}));
  tabs.push_back(new_terminal_tab(ctx, ShellProfile{}, "/tmp"));
  tabs.push_back(ui::build_file_tab(ctx, "/srv/b", {}));
  tabs.push_back(ui::new_preview_tab(ctx, fs::PreviewFollow{}));

  // The bookmarked folder moves in, the other is added; the terminal and
  // the preview are left out.
  EXPECT_EQ(bookmark_all_tabs(tabs), 2U);
  const store::BookmarkStore after = store::copy_bookmark_store();
  ASSERT_EQ(after.folders.size(), 1U);
  EXPECT_EQ(after.folders[0].name, "Tab group");
  // Two and not three: /srv/a was moved, so it isn't listed a second time, yet it counts in the
  // returned 2.
  ASSERT_EQ(after.bookmarks.size(), 2U);
  for (const store::Bookmark& b : after.bookmarks) EXPECT_EQ(b.folder, after.folders[0].id) << b.path;

  // Nothing to bookmark: no empty folder is made.
  EXPECT_EQ(bookmark_all_tabs(std::span<const Tab>(tabs).subspan(1, 1)), 0U);
  EXPECT_EQ(store::copy_bookmark_store().folders.size(), 1U);
}

}  // namespace
}  // namespace quorin::ui
