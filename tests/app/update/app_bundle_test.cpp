/*
 * Checks how the app bundle is derived from the executable's path and how update leftovers beside
 * that bundle are removed. The removal starts from the executable's path too, so a path that is
 * not inside a bundle must leave the disk untouched. The removal tests work on real files in a
 * temporary folder.
 */
#include "app/update/app_bundle.h"

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::app {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::TempDir;

TEST(AppBundle, IsFoundByTheThreeFolderNamesAboveTheExecutable) {
  struct Row {
    const char* executable;
    std::optional<stdfs::path> bundle;
  };
  for (const auto& [executable, bundle] : {
           // Going up from the executable, the folders must be MacOS, Contents and a name ending
           // in .app; the last one is the result. The rows below break one of these names at a
           // time, or all of them.
           Row{"/Apps/quorin.app/Contents/MacOS/quorin", stdfs::path("/Apps/quorin.app")},
           Row{"/x.app/Contents/MacOS/quorin", stdfs::path("/x.app")},
           Row{"/usr/bin/quorin", std::nullopt},
           Row{"/Apps/quorin/Contents/MacOS/quorin", std::nullopt},  // no extension
           Row{"/Apps/quorin.App/Contents/MacOS/quorin", std::nullopt},
           Row{"/Apps/.app/Contents/MacOS/quorin", std::nullopt},  // a hidden name, not an extension
           Row{"/Apps/quorin.app/Contents/bin/quorin", std::nullopt},
           Row{"/Apps/quorin.app/Other/MacOS/quorin", std::nullopt},
       }) {
    EXPECT_EQ(app_bundle_of_executable(executable), bundle) << executable;
  }
}

TEST(AppBundle, LeftoversBesideABundleGoAndNothingElseDoes) {
  TempDir root;
  const stdfs::path apps = root.path() / "Apps";
  root.write("Apps/quorin.app/Contents/MacOS/quorin", "x");
  root.write("Apps/.quorin.old.app/Contents/MacOS/quorin", "old");
  root.write("Apps/.quorin-update/update.dmg", "image");
  root.write("Apps/keep.txt", "mine");
  // Takes the executable, not the bundle: the leftovers are looked for in Apps, the folder that
  // holds quorin.app.
  remove_update_leftovers(apps / "quorin.app/Contents/MacOS/quorin");
  EXPECT_FALSE(stdfs::exists(apps / ".quorin.old.app"));
  EXPECT_FALSE(stdfs::exists(apps / ".quorin-update"));
  EXPECT_TRUE(stdfs::exists(apps / "quorin.app/Contents/MacOS/quorin"));
  EXPECT_TRUE(stdfs::exists(apps / "keep.txt"));

  // Nothing left to remove is not an error either.
  remove_update_leftovers(apps / "quorin.app/Contents/MacOS/quorin");
  EXPECT_TRUE(stdfs::exists(apps / "keep.txt"));
}

TEST(AppBundle, ALinkInPlaceOfALeftoverIsRemovedNotFollowed) {
  TempDir root;
  const stdfs::path precious = root.write("precious/file.txt", "keep");
  root.write("Apps/quorin.app/Contents/MacOS/quorin", "x");
  // The link points at the folder holding file.txt, so a removal that followed it would delete
  // that file.
  stdfs::create_directory_symlink(precious.parent_path(), root.path() / "Apps/.quorin-update");
  remove_update_leftovers(root.path() / "Apps/quorin.app/Contents/MacOS/quorin");
  // symlink_status looks at the link itself; plain exists would follow it and report on the target
  // instead.
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(root.path() / "Apps/.quorin-update")));
  EXPECT_TRUE(stdfs::exists(precious));
}

TEST(AppBundle, AnExecutableOutsideABundleRemovesNothing) {
  TempDir root;
  root.write("bin/quorin", "x");
  // One leftover name lies beside the executable and the other one folder up, so a wrong guess at
  // the bundle's place would delete one of them.
  root.write("bin/.quorin-update/update.dmg", "image");
  root.write(".quorin.old.app/file", "old");
  remove_update_leftovers(root.path() / "bin/quorin");
  EXPECT_TRUE(stdfs::exists(root.path() / "bin/.quorin-update/update.dmg"));
  EXPECT_TRUE(stdfs::exists(root.path() / ".quorin.old.app/file"));
}

}  // namespace
}  // namespace quorin::app
