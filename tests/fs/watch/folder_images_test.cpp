/*
 * Checks the search for pictures in folders: which names count, how a long list is cut, how
 * requests are merged, and when a folder is scanned again. A request lists folders with a prompt
 * flag; the scanner returns the images of those it scanned, and store_folder_images puts a result
 * in the table and tells whether anything changed.
 */
#include "fs/watch/folder_images.h"

#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

TEST(FolderImages, TwoThousandPicturesGiveTheFirstFiveHundredByBytes) {
  quorin::testing::TempDir dir;
  // The numbers are padded to four digits, so byte order is also number order.
  for (int i = 0; i < 2000; ++i) dir.write(fmt::format("a{:04}.png", i), "");
  dir.write("B.jpg", "");  // upper case sorts before lower case
  dir.write("notes.txt", "");
  dir.mkdir("folder.png");
  const auto images = scan_folder_images(dir.path().string());
  ASSERT_EQ(images.size(), kMaxFolderImages);
  EXPECT_EQ(images.front().name, "B.jpg");
  EXPECT_EQ(images[1].name, "a0000.png");
  // B.jpg takes the first of the 500 places, which leaves 499 for a0000 to a0498.
  EXPECT_EQ(images.back().name, "a0498.png");
}

TEST(FolderImages, LinksCountByTheirOwnNameAndUnreadableFoldersAreEmpty) {
  quorin::testing::TempDir dir;
  dir.write("real.png", "12345");
  dir.mkdir("sub");
  std::filesystem::create_symlink(dir.path() / "real.png", dir.path() / "link.gif");
  std::filesystem::create_directory_symlink(dir.path() / "sub", dir.path() / "dirlink.png");
  std::filesystem::create_directory_symlink(dir.path() / "sub", dir.path() / "dirlink");
  const auto images = scan_folder_images(dir.path().string());
  // dirlink.png counts although it leads to a folder, while dirlink has no extension and sub is no
  // picture.
  ASSERT_EQ(images.size(), 3U);
  EXPECT_EQ(images[0].name, "dirlink.png");
  EXPECT_EQ(images[1].name, "link.gif");
  // A link's size is the length of the path it holds, and "/real.png" alone is 9 characters.
  EXPECT_NE(images[1].size, 5U);  // the link's own size
  EXPECT_EQ(images[2].size, 5U);
  EXPECT_TRUE(scan_folder_images((dir.path() / "missing").string()).empty());
}

TEST(FolderImages, ImageNamesByExtension) {
  for (const char* yes : {"a.png", "b.JPG", "c.TIFF", "d.svgz", "e.x.webp", "f.Ico"}) EXPECT_TRUE(is_image_name(yes)) << yes;
  // The last dot decides, and a name that only starts with a dot has no extension.
  for (const char* no : {"a.png.zip", "png", ".png", "a.", "a.pngx", "a.jp\xC3\xA9g"}) EXPECT_FALSE(is_image_name(no)) << no;
}

TEST(FolderImages, MergedRequestsKeepEachFolderOnceWithItsPrompt) {
  ThumbRequest merged{.items = {{"/a", false}, {"/b", false}}, .full = false};
  merge_thumb_request(merged, ThumbRequest{.items = {{"/a", true}, {"/c", false}}, .full = true});
  // Either request's prompt or full flag is enough to set it, and folders keep the order in which
  // they were first named.
  EXPECT_EQ(merged, (ThumbRequest{.items = {{"/a", true}, {"/b", false}, {"/c", false}}, .full = true}));
}

TEST(FolderImages, AScannedFolderWaitsUntilPromptedOrDueAndFullRequestsPrune) {
  quorin::testing::TempDir dir;
  quorin::testing::TempDir other;
  dir.write("p.png", "");
  base::FakeClock clock;
  FolderImageScanner scanner(clock);
  const std::string folder = dir.path().string();
  const auto first = scanner.run_pass({.items = {{folder, false}, {other.path().string(), false}}, .full = false});
  ASSERT_EQ(first.size(), 2U);
  EXPECT_EQ(first[0].images.size(), 1U);
  EXPECT_TRUE(first[1].images.empty());
  // The clock has not moved since the first scan and there is no prompt, so the folder is not due.
  EXPECT_TRUE(scanner.run_pass({.items = {{folder, false}}, .full = false}).empty());
  EXPECT_EQ(scanner.run_pass({.items = {{folder, true}}, .full = true}).size(), 1U);
  EXPECT_EQ(scanner.states().size(), 1U);  // the full list dropped the other folder
}

TEST(FolderImages, AnEqualListChangesNothingInTheTable) {
  FolderImageTable table;
  const FolderImages found{.path = "/f", .images = {{.name = "a.png", .modified = std::nullopt, .size = 3}}};
  EXPECT_TRUE(store_folder_images(table, found));
  EXPECT_FALSE(store_folder_images(table, found));
  EXPECT_TRUE(store_folder_images(table, FolderImages{.path = "/f", .images = {}}));
  // An emptied folder keeps its entry, with no images in it.
  EXPECT_TRUE(table.at("/f").empty());
}

}  // namespace
}  // namespace quorin::fs
