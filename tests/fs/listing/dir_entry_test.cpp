/*
 * Checks which entries count as ordinary folders and which merely open like one. A trash location,
 * volume information or a link target each takes an entry with is_folder set out of the ordinary
 * ones, and is_real_folder_or_volume lets only the volume back in.
 */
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
  // The same trashed folder is named in two ways: by its trash location it is not ordinary, by its
  // plain disk path it is. The form of the path decides, not where the files lie.
  const std::string in_trash = trash_item_location("/home/u/docs", "/home/u/.local/share/Trash/files/docs").value();
  EXPECT_FALSE(is_real_folder_entry(folder(in_trash)));
  EXPECT_TRUE(is_real_folder_entry(folder("/home/u/.local/share/Trash/files/docs"))) << "from its own location";
  DirEntry file = folder("/home/u/notes.txt");
  file.is_folder = false;
  EXPECT_FALSE(is_real_folder_entry(file));
}

// Which rows are walked, measured and expanded like any folder, and which
// still open and are chosen as one.
TEST(RealFolderEntry, VolumesOpenAsFoldersButAreNoOrdinaryFolders) {
  // One kind of entry with the answer expected from each of the two functions; what names it in a
  // failure message.
  struct Case {
    const char* what;
    DirEntry entry;
    bool real;
    bool real_or_volume;
  };
  const auto folder = [](std::string path) {
    DirEntry entry;
    entry.path = std::move(path);
    entry.is_folder = true;
    return entry;
  };
  DirEntry volume = folder("/media/usb");
  volume.volume = VolumeInfo{.fs_label = "USB", .free_bytes = 1, .total_bytes = 2};
  DirEntry file = folder("/home/u/notes.txt");
  file.is_folder = false;
  // is_folder stays true here, so the link target alone makes both answers false.
  DirEntry linked = folder("/home/u/link");
  linked.link_target = "/srv/data";
  const Case cases[] = {
      {"a plain folder", folder("/home/u/docs"), true, true},
      {"a volume row of This PC", volume, false, true},
      {"a file", file, false, false},
      {"a link", linked, false, false},
      {"a folder inside the Trash",
       folder(trash_item_location("/home/u/docs", "/home/u/.local/share/Trash/files/docs").value()), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_real_folder_entry(c.entry), c.real) << c.what;
    EXPECT_EQ(is_real_folder_or_volume(c.entry), c.real_or_volume) << c.what;
  }
}

}  // namespace
}  // namespace quorin::fs
