/*
 * Checks how changes to a tab's sort key, grouping, gallery sizes, placement and zoom act on the
 * tab, and which of them reach the folder view store. The fixture gives each test a tab at "/d"
 * and a store emptied before and after; a test calls a setter, then reads the tab's fields or
 * looks "/d" up in the store. The last test covers the keys under which locations are stored.
 */
#include "fs/tabs/view_settings.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/folder_view_store.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {
namespace {

class ViewSettingsTest : public ::testing::Test {
 protected:
  ViewSettingsTest() {
    // Ownership and the remembered views live outside the fixture, so the destructor undoes both;
    // a view left behind would change the counts a later test checks.
    store::view_ownership.set(3);
    store::reset_folder_views_for_tests();
  }
  ~ViewSettingsTest() override {
    store::view_ownership.reset();
    store::reset_folder_views_for_tests();
  }
  quorin::testing::EnglishTexts english;
  // Member initializers run before the constructor's body, so the tab is built before ownership is
  // set there.
  FileTab tab = build_file_tab(TabContext{}, "/d", {});
};

TEST_F(ViewSettingsTest, SortKeyClicksToggleThenRestartAscending) {
  set_sort_key(tab, SortKey::Size);
  EXPECT_TRUE(tab.sort_ascending);
  set_sort_key(tab, SortKey::Size);
  EXPECT_FALSE(tab.sort_ascending);
  set_sort_key(tab, SortKey::Size);
  EXPECT_TRUE(tab.sort_ascending);
  // Leaves Size descending, so the ascending order after the switch to Type is a restart and not a
  // leftover.
  set_sort_key(tab, SortKey::Size);
  set_sort_key(tab, SortKey::Type);
  EXPECT_TRUE(tab.sort_ascending);
  EXPECT_EQ(lookup_folder_view("/d")->sort_key, SortKey::Type);
}

TEST_F(ViewSettingsTest, DriveAndNameKeysFollowTheLocation) {
  tab.sort_key = SortKey::Drive;
  normalize_sort_key(tab);
  EXPECT_EQ(tab.sort_key, SortKey::Name);
  FileTab this_pc = build_file_tab(TabContext{}, "", {});
  this_pc.sort_key = SortKey::Name;
  normalize_sort_key(this_pc);
  EXPECT_EQ(this_pc.sort_key, SortKey::Drive);
}

TEST_F(ViewSettingsTest, GroupingChangeUnfoldsAndSameValueIsNotRemembered) {
  set_group_by(tab, GroupBy::None);
  EXPECT_EQ(store::folder_view_count(), 0U);
  // Folded under another folder's path, to show that a new grouping clears more than the folds of
  // "/d".
  tab.folded_groups["/other"].insert(GroupKey::folders());
  set_group_by(tab, GroupBy::Type);
  EXPECT_TRUE(tab.folded_groups.empty());
  EXPECT_EQ(lookup_folder_view("/d")->group_by, GroupBy::Type);
}

TEST_F(ViewSettingsTest, AppliedViewsClampGallerySizes) {
  FolderView view;
  // 20 is under the strip's lower bound of 44 and 600 over the panel's upper bound of 520; the
  // later 200 meets the strip's upper bound of 150.
  view.gallery_strip_size = 20.0F;
  view.gallery_panel_width = 600.0F;
  apply_view_fields(tab, view);
  EXPECT_EQ(tab.gallery_strip_size, 44.0F);
  EXPECT_EQ(tab.gallery_panel_width, 520.0F);
  view.gallery_strip_size = 200.0F;
  apply_view_fields(tab, view);
  EXPECT_EQ(tab.gallery_strip_size, 150.0F);
}

TEST_F(ViewSettingsTest, PlacementCyclesBothWaysWithoutBeingRemembered) {
  tab.placement = FolderPlacement::Mixed;
  cycle_placement(tab, -1);
  EXPECT_EQ(tab.placement, FolderPlacement::FilesFirst);
  cycle_placement(tab, 1);
  EXPECT_EQ(tab.placement, FolderPlacement::Mixed);
  EXPECT_EQ(store::folder_view_count(), 0U);
}

// The view keeps the same rows at the top by scaling its scroll offsets.
TEST_F(ViewSettingsTest, AZoomOfTheShownViewTellsTheViewByHowMuchItemsGrew) {
  tab.changes.clear();
  set_zoom_percent(tab, kDetailsZoomSlot, 200);
  ASSERT_EQ(tab.changes.size(), 1U);
  EXPECT_EQ(tab.changes[0].kind, TabChange::Kind::ZoomScaled);
  // New zoom over old: 200 over the starting 100.
  EXPECT_EQ(tab.changes[0].ratio, 2.0F);
  set_zoom_percent(tab, kGalleryZoomSlot, 50);
  EXPECT_EQ(tab.zoom_percent[kGalleryZoomSlot], 50);
  EXPECT_EQ(tab.changes.size(), 1U) << "another view's zoom scales nothing shown";
}

TEST_F(ViewSettingsTest, ATabWithoutFolderViewsNeverTouchesTheStore) {
  tab.folder_views_off = true;
  // Stored directly and not through the tab, so Size must neither be read into the tab nor be
  // overwritten by its change to Type.
  store_folder_view("/d", FolderView{.sort_key = SortKey::Size});
  reapply_folder_view(tab);
  EXPECT_EQ(tab.sort_key, SortKey::Name);
  set_sort_key(tab, SortKey::Type);
  EXPECT_EQ(lookup_folder_view("/d")->sort_key, SortKey::Size);
}

TEST(FolderViewStore, KeysOfLocations) {
  EXPECT_EQ(folder_view_key(""), "@ThisPC");
  EXPECT_EQ(folder_view_key(trash_location()), "@Trash");
  EXPECT_EQ(folder_view_key(tag_location(7)), "@Tag:7");
  EXPECT_EQ(folder_view_key(welcome_location()), std::nullopt);
  EXPECT_EQ(folder_view_key("/home/x"), "/home/x");
}

}  // namespace
}  // namespace quorin::fs
