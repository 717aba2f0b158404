#include "app/update/app_bundle.h"

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::app {
namespace {

namespace fs = std::filesystem;
using quorin::testing::TempDir;

TEST(AppBundle, IsFoundByTheThreeFolderNamesAboveTheExecutable) {
  struct Row {
    const char* executable;
    std::optional<fs::path> bundle;
  };
  for (const auto& [executable, bundle] : {
           Row{"/Apps/quorin.app/Contents/MacOS/quorin", fs::path("/Apps/quorin.app")},
           Row{"/x.app/Contents/MacOS/quorin", fs::path("/x.app")},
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
  const fs::path apps = root.path() / "Apps";
  root.write("Apps/quorin.app/Contents/MacOS/quorin", "x");
  root.write("Apps/.quorin.old.app/Contents/MacOS/quorin", "old");
  root.write("Apps/.quorin-update/update.dmg", "image");
  root.write("Apps/keep.txt", "mine");
  remove_update_leftovers(apps / "quorin.app/Contents/MacOS/quorin");
  EXPECT_FALSE(fs::exists(apps / ".quorin.old.app"));
  EXPECT_FALSE(fs::exists(apps / ".quorin-update"));
  EXPECT_TRUE(fs::exists(apps / "quorin.app/Contents/MacOS/quorin"));
  EXPECT_TRUE(fs::exists(apps / "keep.txt"));

  // Nothing left to remove is not an error either.
  remove_update_leftovers(apps / "quorin.app/Contents/MacOS/quorin");
  EXPECT_TRUE(fs::exists(apps / "keep.txt"));
}

TEST(AppBundle, ALinkInPlaceOfALeftoverIsRemovedNotFollowed) {
  TempDir root;
  const fs::path precious = root.write("precious/file.txt", "keep");
  root.write("Apps/quorin.app/Contents/MacOS/quorin", "x");
  fs::create_directory_symlink(precious.parent_path(), root.path() / "Apps/.quorin-update");
  remove_update_leftovers(root.path() / "Apps/quorin.app/Contents/MacOS/quorin");
  EXPECT_FALSE(fs::exists(fs::symlink_status(root.path() / "Apps/.quorin-update")));
  EXPECT_TRUE(fs::exists(precious));
}

TEST(AppBundle, AnExecutableOutsideABundleRemovesNothing) {
  TempDir root;
  root.write("bin/quorin", "x");
  root.write("bin/.quorin-update/update.dmg", "image");
  root.write(".quorin.old.app/file", "old");
  remove_update_leftovers(root.path() / "bin/quorin");
  EXPECT_TRUE(fs::exists(root.path() / "bin/.quorin-update/update.dmg"));
  EXPECT_TRUE(fs::exists(root.path() / ".quorin.old.app/file"));
}

}  // namespace
}  // namespace quorin::app
