/*
 * These tests check which path the folder picker would return for the tab it shows, and how
 * folding a rail group sets up its animation. The first test moves one tab's cursor over a real
 * temporary folder and asks for the choice under two purposes. The second reuses one animation
 * across calls, so each call starts from the state the last one left.
 */
#include "ui/overlays/picker/folder_picker_choice.h"

#include <string>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/tabs/file_tab_build.h"
#include "store/settings/settings_reset.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

TEST(FolderPickerChoice, TheCursorFolderElseTheTabsFolderAndZipFilesForPackages) {
  store::reset_all_settings_for_tests();
  quorin::testing::EnglishTexts english;
  quorin::testing::TempDir dir;
  dir.mkdir("a/sub");
  dir.write("a/Pack.ZIP", "x");
  dir.write("a/notes.txt", "x");
  const ui::TabContext ctx;
  const std::string a = (dir.path() / "a").string();
  Pane pane = new_pane(1, ui::file_tab_from_session(ctx, a), 400.0F);
  Tab& tab = active_tab(pane);
  using enum FolderPickerPurpose;

  EXPECT_EQ(folder_picker_choice(pane, extract), a);
  // A folder is no answer when a package is wanted, so with no zip file under the cursor there is
  // no choice at all.
  EXPECT_FALSE(folder_picker_choice(pane, plugin_zip));
  tab.cursor = a + "/sub";
  EXPECT_EQ(folder_picker_choice(pane, extract), a + "/sub");
  tab.cursor = a + "/notes.txt";
  EXPECT_EQ(folder_picker_choice(pane, extract), a);
  // The upper-case extension shows that the match ignores case.
  tab.cursor = a + "/Pack.ZIP";
  EXPECT_EQ(folder_picker_choice(pane, plugin_zip), a + "/Pack.ZIP");

  // A volume of This PC is chosen by its mount point, though it is never
  // measured like an ordinary folder.
  fs::DirEntry volume;
  volume.path = dir.path().string();
  volume.is_folder = true;
  volume.volume = fs::VolumeInfo{};
  tab.entries.push_back(volume);
  tab.cursor = volume.path;
  EXPECT_EQ(folder_picker_choice(pane, extract), volume.path);
}

TEST(FolderPickerFold, TheSameGroupReversesAndAnotherStartsFromTheOtherEnd) {
  FoldAnimation animation;
  const FoldGroup places{.kind = FoldGroup::Kind::Section, .section_kind = 5, .bookmark_folder = 0};
  const FoldGroup folder{.kind = FoldGroup::Kind::BookmarkFolder, .section_kind = 0, .bookmark_folder = 42};

  folder_picker_fold_animation(animation, places, false);
  EXPECT_EQ(animation.value, 1.0F);
  EXPECT_EQ(animation.target, 0.0F);
  animation.value = 0.4F;  // part-way closed
  folder_picker_fold_animation(animation, places, true);
  // Reversing keeps the value at 0.4 and only turns the target, so the rows don't jump.
  EXPECT_EQ(animation.value, 0.4F);
  EXPECT_EQ(animation.target, 1.0F);

  folder_picker_fold_animation(animation, folder, true);
  EXPECT_EQ(animation.group, folder);
  EXPECT_EQ(animation.value, 0.0F);
  EXPECT_EQ(animation.target, 1.0F);
}

}  // namespace
}  // namespace quorin::ui
