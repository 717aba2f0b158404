/*
 * Checks the one list that joins the home Trash with those on volumes. The fixture lays out both
 * in a temporary folder as files/ and info/ pairs, and each test lists them or asks about single
 * records. A row takes its name, type and origin from the record if the recorded path passes the
 * checks, and otherwise falls back to the name in the Trash. Rows are looked up by the trashed
 * item, as shown names may repeat.
 */
#include "fs/places/merged_trash.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/places/places_services.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::TempDir;
using platform::TrashFolder;

// A home Trash and a volume Trash, filled as the Trash job fills them.
class MergedTrashTest : public ::testing::Test {
 protected:
  MergedTrashTest() {
    // Without relative_to a record must hold an absolute path; with it, as for the volume below,
    // the path is taken from the volume's top.
    home_ = TrashFolder{.root = tmp_.path() / "home-trash", .relative_to = std::nullopt};
    volume_top_ = tmp_.path() / "vol";
    volume_ = TrashFolder{.root = volume_top_ / (".Trash-" + std::to_string(::getuid())), .relative_to = volume_top_};
  }

  // Writes a five-byte item and its record. The path goes in as given, so callers do the
  // percent-encoding. Without a record_path no .trashinfo file is made, and an empty date leaves
  // out the DeletionDate line.
  void trash(const TrashFolder& folder, const std::string& name, std::optional<std::string> record_path,
             const std::string& date = "") {
    const auto base = folder.root.lexically_relative(tmp_.path()).string();
    tmp_.write(base + "/files/" + name, "12345");
    if (record_path) {
      std::string text = "[Trash Info]\nPath=" + *record_path + "\n";
      if (!date.empty()) text += "DeletionDate=" + date + "\n";
      tmp_.write(base + "/info/" + name + ".trashinfo", text);
    }
  }

  std::vector<DirEntry> list() const {
    return list_merged_trash(TrashSources{.home = home_, .volumes = {volume_}}, places_test_services());
  }

  std::string item(const TrashFolder& folder, const std::string& name) const {
    return (folder.root / "files" / name).string();
  }

  // The result points into entries, so the vector must outlive it. It is null when no row's
  // location holds the item.
  static const DirEntry* by_item(const std::vector<DirEntry>& entries, const std::string& item) {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const DirEntry& e) {
      const auto parts = parse_trash_item_location(e.path);
      return parts && parts->item == item;
    });
    return it == entries.end() ? nullptr : &*it;
  }

  TempDir tmp_;
  TrashFolder home_;
  std::filesystem::path volume_top_;
  TrashFolder volume_;
};

TEST_F(MergedTrashTest, ItemsShowTheirOriginalNameOriginAndDeletionTime) {
  trash(home_, "report.txt", "/home/u/Documents/report.txt", "2024-03-07T09:05:33");
  trash(home_, "report.2.txt", "/home/u/Old%20Stuff/report.txt");  // no date: the item's change time
  trash(volume_, "song.mp3", "Music/song%C3%A9.mp3");
  // Made by hand because trash() can only create files.
  tmp_.mkdir("home-trash/files/Photos");
  tmp_.write("home-trash/info/Photos.trashinfo", "[Trash Info]\nPath=/home/u/Photos\n");

  const auto entries = list();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_TRUE(entries[0].is_folder);  // folders first
  EXPECT_EQ(entries[0].kind_text, "Folder");

  const DirEntry* report = by_item(entries, item(home_, "report.txt"));
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->name, "report.txt");
  EXPECT_EQ(report->path, *trash_item_location("/home/u/Documents/report.txt", item(home_, "report.txt")));
  // The type is asked for the original path, not for the name in the Trash, which may carry a
  // number.
  EXPECT_EQ(report->kind_text, "type of /home/u/Documents/report.txt");
  // 2024-03-07 09:05:33 from the record, read as local time.
  EXPECT_EQ(report->modified->seconds, 1709802333);  // tests run in UTC
  EXPECT_EQ(report->size, 5u);
  EXPECT_EQ(report->count_state, kNothingToCount);

  // Two items trashed under one name both show it.
  const DirEntry* second = by_item(entries, item(home_, "report.2.txt"));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name, "report.txt");
  EXPECT_EQ(parse_trash_item_location(second->path)->origin, "/home/u/Old Stuff/report.txt");
  struct stat st {};
  ASSERT_EQ(::stat(item(home_, "report.2.txt").c_str(), &st), 0);
  // With no date in the record, the change time from stat is expected instead.
  EXPECT_EQ(second->modified->seconds, st.st_ctim.tv_sec);

  // On a volume the record is relative to the volume's top.
  const DirEntry* song = by_item(entries, item(volume_, "song.mp3"));
  ASSERT_NE(song, nullptr);
  // %C3%A9 is decoded to its two bytes before the name is shown.
  EXPECT_EQ(song->name, "song\xC3\xA9.mp3");
  EXPECT_EQ(parse_trash_item_location(song->path)->origin, (volume_top_ / "Music/song\xC3\xA9.mp3").string());
}

TEST_F(MergedTrashTest, UntrustedOriginsLeaveTheItemUnderItsTrashName) {
  // Each of these recorded paths must be refused as an origin. The checks apply after decoding,
  // which is why %02 and %0A are caught. Empty, "." and ".." components are refused, as is a
  // trailing slash, and the kind of path must fit the folder: absolute at home, relative on a
  // volume.
  const std::pair<const TrashFolder*, std::string> hostile[] = {
      {&home_, "relative/at/home"},
      {&home_, "/home/u/%02/x"},   // would move where the location splits
      {&home_, "/home/u/a%0Ab"},   // any control character
      {&home_, "/home/u/../../etc/passwd"},
      {&home_, "/home/./u"},
      {&home_, "/home//u"},
      {&home_, "/home/u/"},
      {&home_, "/"},
      {&volume_, "/etc/shadow"},   // absolute on a volume
      {&volume_, "Music/../../outside"},
      {&volume_, ".."},
      {&volume_, ""},
  };
  int n = 0;
  for (const auto& [folder, recorded] : hostile) trash(*folder, "evil" + std::to_string(n++), recorded);
  trash(home_, "no-record", std::nullopt);

  const auto entries = list();
  // Twelve refused records and the item without one make 13 rows: a bad record costs an item its
  // origin, never its place in the list.
  ASSERT_EQ(entries.size(), std::size(hostile) + 1);
  for (const DirEntry& entry : entries) {
    const auto parts = parse_trash_item_location(entry.path);
    ASSERT_TRUE(parts.has_value()) << entry.name;
    EXPECT_EQ(parts->origin, std::nullopt) << entry.name;
    EXPECT_EQ(entry.name, file_name_of(parts->item));
  }
}

TEST_F(MergedTrashTest, OriginChecksAcceptPlainPaths) {
  EXPECT_EQ(trash_origin("/home/u/a b/.hidden", home_), "/home/u/a b/.hidden");
  EXPECT_EQ(trash_origin("dir/file", volume_), (volume_top_ / "dir/file").string());
  // DEL lies above the printable ASCII range and counts as a control character too.
  EXPECT_EQ(trash_origin("/home/u/x\x7F", home_), std::nullopt);
}

TEST_F(MergedTrashTest, AnUnreadableHomeTrashStillListsVolumes) {
  // Root can read the folder whatever its mode, so the listing would not fail.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  trash(home_, "secret.txt", "/home/u/secret.txt");
  trash(volume_, "song.mp3", "Music/song.mp3");
  const auto files = home_.root / "files";
  ASSERT_EQ(::chmod(files.c_str(), 0), 0);
  // The mode is put back directly after listing, before the first ASSERT can leave the test, so
  // the temporary folder can be removed again.
  const auto entries = list();
  ::chmod(files.c_str(), 0700);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "song.mp3");
  // The listing itself gives no sign of the failure; the denial has to be asked for separately.
  EXPECT_EQ(trash_access(), kTrashDenied);
  EXPECT_TRUE(trash_access_denied(home_));
}

TEST_F(MergedTrashTest, VolumeTrashFoldersMustBeRealFolders) {
  const std::string uid = std::to_string(::getuid());
  const auto top = tmp_.path() / "top";
  // A shared ".Trash" without the sticky bit is not read.
  tmp_.mkdir("top/.Trash/" + uid);
  EXPECT_TRUE(platform::volume_trash_folders(top, ::getuid()).empty());
  // Mode 01777 adds the sticky bit, and the same shared folder that was refused above is now
  // accepted. It comes before the user's own .Trash- folder in the result.
  ASSERT_EQ(::chmod((top / ".Trash").c_str(), 01777), 0);
  tmp_.mkdir("top/.Trash-" + uid);
  EXPECT_EQ(platform::volume_trash_folders(top, ::getuid()),
            (std::vector<TrashFolder>{{.root = top / ".Trash" / uid, .relative_to = top},
                                      {.root = top / (".Trash-" + uid), .relative_to = top}}));
  // Links are not followed.
  const auto other = tmp_.path() / "other";
  tmp_.mkdir("other/.Trash-" + uid);
  std::filesystem::create_directory_symlink(top / ".Trash", other / ".Trash");
  // The link leads to a .Trash that was accepted in its own place, so being a link is the only
  // reason to refuse it. The one result is the .Trash- folder.
  EXPECT_EQ(platform::volume_trash_folders(other, ::getuid()).size(), 1u);
}

}  // namespace
}  // namespace quorin::fs
