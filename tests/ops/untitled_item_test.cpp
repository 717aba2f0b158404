/*
 * Checks how a new item is named and created. The plain name is tried first, then numbered ones,
 * until one is free or creation fails for another reason. The result is the name alone, not a
 * path, or an errno value.
 */
#include "ops/items/untitled_item.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

TEST(UntitledItem, NumberedNamesGoBeforeTheExtension) {
  struct Case {
    const char* base;
    int n;
    const char* want;
  };
  // Number 1 leaves the name as it is. The extension starts at the last dot, so "a.tar.gz" becomes
  // "a.tar 2.gz", but a leading dot starts none.
  for (const Case& c : {Case{"untitled file.txt", 1, "untitled file.txt"}, Case{"untitled file.txt", 3, "untitled file 3.txt"},
                        Case{"untitled folder", 2, "untitled folder 2"}, Case{"a.tar.gz", 2, "a.tar 2.gz"},
                        Case{".hidden", 2, ".hidden 2"}}) {
    EXPECT_EQ(untitled_item_name(c.base, c.n), c.want) << c.base << " " << c.n;
  }
}

// Taken names are stepped over, a dangling link included, and nothing that
// exists is touched.
TEST(UntitledItem, CreatesUnderTheFirstFreeName) {
  testing::TempDir dir;
  dir.write("untitled file.txt", "keep");
  std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "untitled file 2.txt");
  const auto made = create_untitled_item(dir.path(), "untitled file.txt", false);
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(*made, "untitled file 3.txt");
  EXPECT_EQ(std::filesystem::file_size(dir.path() / *made), 0u);
  EXPECT_EQ(testing::read_file(dir.path() / "untitled file.txt"), "keep");
  // Creating through the dangling link would have made its target.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));

  const auto folder = create_untitled_item(dir.path(), "untitled folder", true);
  ASSERT_TRUE(folder.has_value());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / *folder));
}

TEST(UntitledItem, AFailureOtherThanATakenNameStops) {
  testing::TempDir dir;
  // No other number can help when the parent folder is missing.
  const auto missing = create_untitled_item(dir.path() / "gone", "untitled folder", true);
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error(), ENOENT);
}

}  // namespace
}  // namespace quorin::ops
