/*
 * Checks the details read for a single trashed item, and a small rule for names beginning with a
 * dot. The details come from the item's location: the file itself gives size, time and kind, the
 * origin part gives the put-back path. Anything that is no item location, or whose item is gone,
 * must give no result instead of a partly filled one.
 */
#include "fs/places/trash_item_info.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "fs/listing/dot_name.h"
#include "fs/locations/location.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

namespace sfs = std::filesystem;

// A pair that makes no valid location becomes an empty string, for which trash_item_info() gives
// none as well.
std::string item_location(std::string_view origin, const sfs::path& item) {
  return trash_item_location(origin, item.string()).value_or(std::string());
}

TEST(TrashItemInfo, TheItemItselfIsExaminedAndWhatCannotBeGivesNone) {
  quorin::testing::TempDir dir;
  dir.write("files/doc.txt", "12345");
  dir.write("files/dir/in.txt", "a larger file inside the folder");
  dir.write("elsewhere/big.txt", std::string(10000, 'x'));
  const sfs::path files = dir.path() / "files";
  // The target folder holds a 10000-byte file, so following the link would show up in both the
  // kind and the size.
  sfs::create_directory_symlink(dir.path() / "elsewhere", files / "link");

  const auto doc = trash_item_info(item_location("/home/u/doc.txt", files / "doc.txt"));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->path, (files / "doc.txt").string());
  EXPECT_EQ(doc->put_back_path, "/home/u/doc.txt");
  EXPECT_EQ(doc->size, 5u);
  EXPECT_FALSE(doc->is_folder);
  struct stat st {};
  // stat follows links, which makes no difference here because doc.txt is a regular file.
  ASSERT_EQ(::stat((files / "doc.txt").c_str(), &st), 0);
  EXPECT_EQ(doc->modified.seconds, st.st_mtim.tv_sec);
  EXPECT_EQ(doc->modified.nanoseconds, st.st_mtim.tv_nsec);

  const auto folder = trash_item_info(item_location("", files / "dir"));
  ASSERT_TRUE(folder);
  EXPECT_TRUE(folder->is_folder);
  EXPECT_EQ(folder->put_back_path, std::nullopt) << "no put-back path recorded";

  // A link to a folder: no folder, and the link's own size (its target's
  // path), not the folder's.
  const auto link = trash_item_info(item_location("/home/u/link", files / "link"));
  ASSERT_TRUE(link);
  EXPECT_FALSE(link->is_folder);
  EXPECT_EQ(link->size, (dir.path() / "elsewhere").string().size());

  EXPECT_EQ(trash_item_info(item_location("/home/u/gone", files / "gone")), std::nullopt) << "vanished";
  EXPECT_EQ(trash_item_info(trash_location()), std::nullopt) << "the merged Trash itself";
  EXPECT_EQ(trash_item_info(item_location("/home/u/doc.txt", "")), std::nullopt) << "no item part";
  EXPECT_EQ(trash_item_info((files / "doc.txt").string()), std::nullopt) << "a plain path";
  EXPECT_EQ(trash_item_info(""), std::nullopt);
}

TEST(DotName, OnlyANameBeginningWithADot) {
  // The empty name must be handled without looking at a first character, and ".." counts although
  // it names the parent.
  const std::pair<std::string_view, bool> cases[] = {
      {".profile", true}, {"profile", false}, {"", false}, {"a.b", false}, {"..", true},
  };
  for (const auto& [name, dot] : cases) EXPECT_EQ(is_dot_name(name), dot) << name;
}

}  // namespace
}  // namespace quorin::fs
