/*
 * Puts unusual things where a store file should be and checks what reading and writing make of
 * them. A strict read that meets something unusable returns nothing and moves it to a
 * ".unreadable" name, while the by-lines read drops bad lines and keeps the file. Missing files
 * and refused links are left in place. Writes replace the file through a temporary, following a
 * link only to an existing regular file in a folder that others cannot change.
 */
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "store/app_data.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::read_file;
using quorin::testing::TempDir;

TEST(StoreFileEdge, AFolderInAStoresPlaceGivesDefaultsIsKeptBesideAndTheNextSaveWrites) {
  TempDir dir;
  // Writing a file below "config.ini" makes config.ini itself a folder.
  dir.write("config.ini/inside", "user data");
  EXPECT_FALSE(read_store_file(dir.path(), "config.ini"));
  // The folder is moved whole, with its contents, which also frees the name for the save that
  // follows.
  EXPECT_EQ(read_file(dir.path() / "config.ini.unreadable/inside"), "user data");
  ASSERT_TRUE(write_file_atomically(dir.path(), "config.ini", "fresh\n"));
  EXPECT_EQ(read_store_file(dir.path(), "config.ini"), "fresh\n");
}

TEST(StoreFileEdge, BytesThatAreNotTextAreKeptBesideWithoutReplacingAnEarlierCopy) {
  TempDir dir;
  const std::string bad = "key = \xFF\xFE\n";
  // The first name for a kept copy is already taken, so the new one has to go to ".unreadable.2".
  dir.write("session.ini.unreadable", "older copy");
  dir.write("session.ini", bad);
  EXPECT_FALSE(read_store_file(dir.path(), "session.ini"));
  EXPECT_FALSE(stdfs::exists(dir.path() / "session.ini"));
  EXPECT_EQ(read_file(dir.path() / "session.ini.unreadable"), "older copy");
  EXPECT_EQ(read_file(dir.path() / "session.ini.unreadable.2"), bad);
}

TEST(StoreFileEdge, AHandEditedStoreLosesOnlyItsLinesThatAreNotText) {
  TempDir dir;
  // A comment in a legacy encoding, a setting holding a bad byte, and good
  // settings before and after them (the last one cut short: no line feed).
  dir.write("config.ini", "# caf\xE9 settings\nshow_hidden = true\nname = \xFF\nui_scale = 1.25\nfont = X");
  // A dropped line leaves its line feed behind: lines one and three become empty, and the
  // remaining settings keep their line numbers.
  EXPECT_EQ(read_store_file_by_lines(dir.path(), "config.ini"), "\nshow_hidden = true\n\nui_scale = 1.25\nfont = X");
  EXPECT_FALSE(stdfs::exists(dir.path() / "config.ini.unreadable"));
  EXPECT_TRUE(stdfs::exists(dir.path() / "config.ini"));
  dir.write("plain.ini", "a = 1\n");
  EXPECT_EQ(read_store_file_by_lines(dir.path(), "plain.ini"), "a = 1\n");
}

TEST(StoreFileEdge, AMissingFileOrADanglingLinkIsNoStoreAndNothingIsMoved) {
  TempDir dir;
  stdfs::create_symlink(dir.path() / "nowhere", dir.path() / "tags.ini");
  EXPECT_FALSE(read_store_file(dir.path(), "absent.ini"));
  EXPECT_FALSE(read_store_file(dir.path(), "tags.ini"));
  EXPECT_TRUE(stdfs::is_symlink(dir.path() / "tags.ini"));
  EXPECT_FALSE(stdfs::exists(dir.path() / "tags.ini.unreadable"));
}

TEST(StoreFileEdge, APipeInAStoresPlaceDoesNotHoldTheRead) {
  TempDir dir;
  // Opening a pipe for reading normally waits for a writer. None ever comes here, so a read that
  // waited would hang the test.
  ASSERT_EQ(::mkfifo((dir.path() / "layouts.ini").c_str(), 0600), 0);
  EXPECT_FALSE(read_store_file(dir.path(), "layouts.ini"));
  EXPECT_TRUE(stdfs::exists(dir.path() / "layouts.ini.unreadable"));
}

TEST(StoreFileEdge, AStoreFarLargerThanAnyRealOneIsKeptBesideUnread) {
  TempDir dir;
  const stdfs::path huge = dir.write("activity.ini", "");
  // Makes the file 67,108,865 bytes long, one more than 64 MiB, without writing that much data.
  stdfs::resize_file(huge, (std::uintmax_t{64} << 20) + 1);
  EXPECT_FALSE(read_store_file_by_lines(dir.path(), "activity.ini"));
  EXPECT_TRUE(stdfs::exists(dir.path() / "activity.ini.unreadable"));
}

TEST(StoreFileEdge, ALinkedStoreIsReplacedBesideItsTargetAndStaysALink) {
  TempDir dir;
  const stdfs::path target = dir.write("dotfiles/config.ini", "old\n");
  const stdfs::path data = dir.mkdir("data");
  stdfs::create_symlink(target, data / "config.ini");
  ASSERT_TRUE(write_file_atomically(data, "config.ini", "new\n"));
  EXPECT_TRUE(stdfs::is_symlink(data / "config.ini"));
  EXPECT_EQ(read_file(target), "new\n");
  // The temporary lived beside the target and is gone.
  EXPECT_EQ(std::distance(stdfs::directory_iterator(target.parent_path()), stdfs::directory_iterator()), 1);
  // A count of one means the data folder holds the link and nothing else, so no temporary was left
  // there either.
  EXPECT_EQ(std::distance(stdfs::directory_iterator(data), stdfs::directory_iterator()), 1);
}

TEST(StoreFileEdge, ALinkedStoreKeepsItsTargetsModeAndIsReadOnlyWhereNoOneElseCanSwapIt) {
  TempDir dir;
  const stdfs::path target = dir.write("dotfiles/config.ini", "a = 1\n");
  stdfs::permissions(target, stdfs::perms::owner_read | stdfs::perms::owner_write | stdfs::perms::group_read |
                              stdfs::perms::others_read);
  const stdfs::path data = dir.mkdir("data");
  stdfs::create_symlink(target, data / "config.ini");
  EXPECT_EQ(read_store_file(data, "config.ini"), "a = 1\n");
  ASSERT_TRUE(write_file_atomically(data, "config.ini", "a = 2\n"));
  // The write puts a new file in the target's place, so the old mode has to be carried over to it.
  // The mask keeps only the permission bits.
  EXPECT_EQ(stdfs::status(target).permissions() & stdfs::perms::all, stdfs::perms(0644));

  stdfs::permissions(data, stdfs::perms::all);  // now anyone may swap the link
  // The same link was accepted a moment ago, so it is the folder's mode alone that makes both
  // calls refuse. Neither the link nor its target is touched.
  EXPECT_FALSE(read_store_file(data, "config.ini"));
  EXPECT_FALSE(write_file_atomically(data, "config.ini", "a = 3\n"));
  EXPECT_EQ(read_file(target), "a = 2\n");
  EXPECT_TRUE(stdfs::is_symlink(data / "config.ini"));
  EXPECT_FALSE(stdfs::exists(data / "config.ini.unreadable"));
}

TEST(StoreFileEdge, AnyOtherLinkIsNeverWrittenThrough) {
  TempDir dir;
  const stdfs::path data = dir.mkdir("data");
  // One link dangles and the other leads to a folder. Writing through the first would create a
  // file outside the data folder.
  stdfs::create_symlink(dir.path() / "would-be-created", data / "session.ini");
  stdfs::create_symlink(dir.path(), data / "tags.ini");
  EXPECT_FALSE(write_file_atomically(data, "session.ini", "x"));
  EXPECT_FALSE(write_file_atomically(data, "tags.ini", "x"));
  EXPECT_FALSE(stdfs::exists(dir.path() / "would-be-created"));
  EXPECT_TRUE(stdfs::is_symlink(data / "session.ini"));
  EXPECT_TRUE(stdfs::is_symlink(data / "tags.ini"));
}

}  // namespace
}  // namespace quorin::store
