#include "ops/trash/trash_restore.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

class TrashRestore : public ::testing::Test {
 protected:
  // Puts "<trash>/files/<name>" with its record saying `recorded`.
  void trash(const sfs::path& trash_root, const std::string& name, const std::string& recorded) {
    dir.write((trash_root / "files" / name).lexically_relative(dir.path()).string(), "content of " + name);
    dir.write((trash_root / "info" / (name + ".trashinfo")).lexically_relative(dir.path()).string(),
              "[Trash Info]\nPath=" + recorded + "\nDeletionDate=2026-01-02T03:04:05\n");
  }
  sfs::path home_trash() const { return dir.path() / "home/Trash"; }
  sfs::path top() const { return dir.path() / "volume"; }
  sfs::path volume_trash() const { return top() / ".Trash-1000"; }

  quorin::testing::TempDir dir;
};

TEST_F(TrashRestore, PutsTheItemBackAndDropsItsRecord) {
  const sfs::path origin = dir.path() / "docs/gone/a.txt";  // its folder is gone too
  trash(home_trash(), "a.txt", origin.string());
  const auto restored = restore_trashed_item({.root = home_trash(), .relative_to = std::nullopt}, "a.txt");
  ASSERT_TRUE(restored) << restored.error().message();
  EXPECT_EQ(*restored, origin);
  EXPECT_EQ(quorin::testing::read_file(origin), "content of a.txt");
  EXPECT_FALSE(sfs::exists(home_trash() / "files/a.txt"));
  EXPECT_FALSE(sfs::exists(home_trash() / "info/a.txt.trashinfo"));
}

TEST_F(TrashRestore, ANameTakenMeanwhileIsKeptAndTheItemGoesBeside) {
  const sfs::path origin = dir.write("docs/a.txt", "newer");
  trash(home_trash(), "a.txt", origin.string());
  const auto restored = restore_trashed_item({.root = home_trash(), .relative_to = std::nullopt}, "a.txt");
  ASSERT_TRUE(restored);
  EXPECT_EQ(*restored, dir.path() / "docs/a (2).txt");
  EXPECT_EQ(quorin::testing::read_file(origin), "newer");
  EXPECT_EQ(quorin::testing::read_file(*restored), "content of a.txt");
}

TEST_F(TrashRestore, AVolumeTrashRestoresOnlyInsideItsVolume) {
  const platform::TrashFolder folder{.root = volume_trash(), .relative_to = top()};
  trash(volume_trash(), "ok.txt", "photos/ok.txt");
  const auto restored = restore_trashed_item(folder, "ok.txt");
  ASSERT_TRUE(restored);
  EXPECT_EQ(*restored, top() / "photos/ok.txt");

  // Records a crafted medium may hold: none of them moves anything.
  dir.mkdir("outside");
  sfs::create_directory_symlink(dir.path() / "outside", top() / "link");
  const std::pair<std::string, std::string> hostile[] = {
      {"abs.txt", (dir.path() / "outside/abs.txt").string()},  // absolute in a volume Trash
      {"up.txt", "../outside/up.txt"},
      {"dots.txt", "photos/../../outside/dots.txt"},
      {"viaLink.txt", "link/viaLink.txt"},  // a link on the volume leading off it
      {"ctl.txt", "photos/ctl%0A.txt"},
  };
  for (const auto& [name, recorded] : hostile) {
    trash(volume_trash(), name, recorded);
    EXPECT_FALSE(restore_trashed_item(folder, name)) << recorded;
    EXPECT_TRUE(sfs::exists(volume_trash() / "files" / name)) << recorded;
    EXPECT_TRUE(sfs::exists(volume_trash() / "info" / (name + ".trashinfo"))) << recorded;
  }
  EXPECT_TRUE(sfs::is_empty(dir.path() / "outside"));
}

TEST_F(TrashRestore, TheRecordComesFromTheTrashFolderAndTheItemsName) {
  // A name that would lead the record or the item out of the Trash.
  trash(home_trash(), "x.txt", (dir.path() / "x.txt").string());
  const platform::TrashFolder folder{.root = home_trash(), .relative_to = std::nullopt};
  for (const std::string name : {"", ".", "..", "../files/x.txt", "sub/x.txt"}) {
    EXPECT_FALSE(restore_trashed_item(folder, name)) << name;
  }
  EXPECT_TRUE(sfs::exists(home_trash() / "info/x.txt.trashinfo"));
  // A path outside any of this user's Trash folders is refused.
  EXPECT_FALSE(restore_trash_path(dir.path() / "files/x.txt"));
}

// Put back goes by what the listed location says: an item listed with no
// put-back path (its record had none then) and an item gone since it was
// listed both fail, and nothing moves.
TEST_F(TrashRestore, AnItemListedWithoutAPutBackPathOrGoneFails) {
  quorin::testing::EnvGuard env;
  env.set("XDG_DATA_HOME", (dir.path() / "home").string());
  const sfs::path origin = dir.path() / "docs/a.txt";
  trash(home_trash(), "a.txt", origin.string());
  trash(home_trash(), "b.txt", (dir.path() / "docs/b.txt").string());
  const auto listed = [&](std::string_view put_back, const char* name) {
    return fs::trash_item_location(put_back, (home_trash() / "files" / name).string()).value_or(std::string());
  };
  EXPECT_TRUE(restore_trash_items({listed("", "a.txt"), listed(origin.string(), "gone.txt")}).empty());
  EXPECT_TRUE(sfs::exists(home_trash() / "files/a.txt"));
  EXPECT_FALSE(sfs::exists(origin));

  const std::vector<sfs::path> restored = restore_trash_items({listed((dir.path() / "docs/b.txt").string(), "b.txt")});
  EXPECT_EQ(restored, std::vector<sfs::path>{dir.path() / "docs/b.txt"});
}

}  // namespace
}  // namespace quorin::ops
