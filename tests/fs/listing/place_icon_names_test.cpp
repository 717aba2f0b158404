/*
 * Checks the icon name lists that place_icon_names gives for a path, a set of known places and a
 * list of drive roots. Every path in one table is run against the same places and roots, and the
 * whole list is compared, so order counts as well as content. The lists go from the most specific
 * name to the plain "folder", which ends each of them.
 */
#include "fs/listing/place_icon_names.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"

namespace quorin::fs {
namespace {

TEST(PlaceIconNames, EachPlaceGetsItsOwnIconAndEveryOtherFolderTheFolder) {
  const KnownPlaces places{.home = "/home/ann",
                           .user_folders = {{"/home/ann/Documents", "folder-documents"},
                                            {"/home/ann/Downloads", "folder-download"},
                                            {"/home/ann/Bilder", "folder-pictures"}},
                           .trash = "/home/ann/.local/share/Trash"};
  // Only the root under "/run/media" is expected to be a removable drive, with the hard disk icon
  // as its second choice. A folder below a root, such as "/data/photos", gets no drive icon.
  const std::vector<std::string> roots{"/", "/run/media/ann/STICK", "/data"};
  struct Case {
    std::string path;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases{
      {"/home/ann", {"user-home", "folder"}},
      {"/home/ann/", {"user-home", "folder"}},
      {"/home/ann/Documents", {"folder-documents", "folder"}},
      {"/home/ann/Bilder", {"folder-pictures", "folder"}},
      {"/home/ann/.local/share/Trash", {"user-trash", "folder"}},
      {"/home/ann/.local/share/Trash/files", {"user-trash", "folder"}},
      {"/", {"drive-harddisk", "folder"}},
      {"/data", {"drive-harddisk", "folder"}},
      {"/run/media/ann/STICK", {"drive-removable-media", "drive-harddisk", "folder"}},
      {"/home/ann/Projects", {"folder"}},
      {"/data/photos", {"folder"}},
      {device_location("mtp://Pixel/", ""), {"phone", "folder"}},
      {device_location("gphoto2://EOS/", ""), {"camera-photo", "folder"}},
      {device_location("mtp://Pixel/", "DCIM"), {"folder"}},
  };
  for (const Case& c : cases) EXPECT_EQ(place_icon_names(c.path, places, roots), c.names) << c.path;
}

}  // namespace
}  // namespace quorin::fs
