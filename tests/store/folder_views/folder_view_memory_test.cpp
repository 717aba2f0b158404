/*
 * Drives the remembered folder views through store, look up, save, load and clear, against a
 * settings directory inside a temporary home. The views, their dirty flag and their revision live
 * outside the fixture, so the fixture resets them before and after a test. A store or clear marks
 * the state dirty, a save writes only dirty state, and a load reads back what a save left on disk.
 */
#include "store/folder_views/folder_view_memory.h"

#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "store/app_data.h"
#include "store/folder_views/folder_views_ini.h"
#include "store/settings/view_levels.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

using quorin::testing::EnvGuard;
using quorin::testing::read_file;
using quorin::testing::TempDir;

class FolderViewMemoryTest : public ::testing::Test {
 protected:
  // Both variables must point into the temporary home before anything is saved or loaded, because
  // the path that saved() reads lies under the XDG directory set here.
  FolderViewMemoryTest() {
    reset_folder_views_for_tests();
    env.set("HOME", home.path().string());
    env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  }
  ~FolderViewMemoryTest() override { reset_folder_views_for_tests(); }

  std::string saved() const { return read_file(home.path() / "cfg" / "quorin" / kFolderViewsFileName); }

  TempDir home;
  EnvGuard env;
};

FolderView sorted_by(SortKey key) {
  FolderView view;
  view.sort_key = key;
  return view;
}

TEST_F(FolderViewMemoryTest, AnEqualViewKeepsItsStampAndChangesNothing) {
  EXPECT_TRUE(store_folder_view_by_key("/d", sorted_by(SortKey::Size), 5));
  save_folder_views();
  const std::uint64_t revision = folder_view_revision();

  // Stamp 9 is newer, but the view equals the stored one, so the call reports no change and causes
  // no write.
  EXPECT_FALSE(store_folder_view_by_key("/d", sorted_by(SortKey::Size), 9));
  EXPECT_EQ(folder_view_revision(), revision);
  EXPECT_FALSE(folder_views_dirty());

  EXPECT_TRUE(store_folder_view_by_key("/d", sorted_by(SortKey::Type), 9));
  EXPECT_TRUE(folder_views_dirty());
  save_folder_views();
  EXPECT_NE(saved().find("\nv = 9 sk:type /d\n"), std::string::npos) << saved();
}

TEST_F(FolderViewMemoryTest, ANewFolderPushesTheOldestOutAChangedOneDoesNot) {
  // Full: /k000 and /k001 share the oldest stamp.
  for (int i = 0; i < static_cast<int>(kFolderViewLimit); ++i) {
    store_folder_view_by_key(fmt::format("/k{:03}", i), FolderView{}, i < 2 ? 1 : 10 + i);
  }
  // Changing a folder that is already held needs no free place, so nothing is evicted although the
  // table is full.
  store_folder_view_by_key("/k001", sorted_by(SortKey::Size), 2000);
  EXPECT_EQ(folder_view_count(), kFolderViewLimit);
  EXPECT_TRUE(lookup_folder_view_by_key("/k000"));

  store_folder_view_by_key("/new", FolderView{}, 3000);
  EXPECT_EQ(folder_view_count(), kFolderViewLimit);
  EXPECT_FALSE(lookup_folder_view_by_key("/k000"));
  EXPECT_TRUE(lookup_folder_view_by_key("/k001"));  // its change gave it a new stamp
  EXPECT_TRUE(lookup_folder_view_by_key("/new"));
}

TEST_F(FolderViewMemoryTest, SavesOnlyWhenDirtyAndLoadsWhatItSaved) {
  save_folder_views();
  EXPECT_FALSE(std::filesystem::exists(home.path() / "cfg" / "quorin" / kFolderViewsFileName));

  FolderView icons;
  icons.view_mode = ViewMode::Icons;
  icons.icon_level = 3;
  store_folder_view_by_key("@Trash", icons, 7);
  save_folder_views();
  EXPECT_FALSE(folder_views_dirty());

  // Emptying the memory first means that the lookup below can only succeed through the file.
  reset_folder_views_for_tests();
  load_folder_views();
  EXPECT_EQ(lookup_folder_view_by_key("@Trash"), icons);
  // Loading does not count as a change, so the revision stays at its reset value.
  EXPECT_EQ(folder_view_revision(), 0U);

  EXPECT_TRUE(clear_folder_views());
  EXPECT_FALSE(clear_folder_views());
  EXPECT_TRUE(folder_views_dirty());
}

TEST_F(FolderViewMemoryTest, AFailedWriteKeepsTheChangePending) {
  home.write("blocker", "a file where a folder should be");
  // The configuration home is now a regular file, so no directory can be made below it and the
  // save has to fail.
  env.set("XDG_CONFIG_HOME", (home.path() / "blocker").string());
  store_folder_view_by_key("/d", sorted_by(SortKey::Size), 5);
  save_folder_views();
  EXPECT_TRUE(folder_views_dirty());
}

}  // namespace
}  // namespace quorin::store
