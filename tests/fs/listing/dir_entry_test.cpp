#include "fs/listing/dir_entry.h"

#include <gtest/gtest.h>

#include "fs/locations/location.h"

namespace quorin::fs {
namespace {

TEST(RealFolderEntry, AFolderInTheTrashIsNoOrdinaryFolder) {
  const auto folder = [](std::string path) {
    DirEntry entry;
    entry.path = std::move(path);
    entry.is_folder = true;
    return entry;
  };
  const std::string in_trash = trash_item_location("/home/u/docs", "/home/u/.local/share/Trash/files/docs").value();
  EXPECT_FALSE(is_real_folder_entry(folder(in_trash)));
  EXPECT_TRUE(is_real_folder_entry(folder("/home/u/.local/share/Trash/files/docs"))) << "from its own location";
  DirEntry file = folder("/home/u/notes.txt");
  file.is_folder = false;
  EXPECT_FALSE(is_real_folder_entry(file));
}

}  // namespace
}  // namespace quorin::fs
