#include "base/write_target.h"

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "base/exit_log.h"
#include "support/temp_dir.h"

namespace quorin::base {
namespace {

namespace fs = std::filesystem;
using quorin::testing::read_file;
using quorin::testing::TempDir;

TEST(WriteTarget, PlainPlacesAreThemselvesAndLinksLeadOnlyToTheUsersRegularFile) {
  TempDir dir;
  const fs::path target = dir.write("dotfiles/config.ini", "x");
  const fs::path real_target = fs::canonical(target);
  fs::create_symlink(target, dir.path() / "linked");
  fs::create_symlink(dir.path() / "dotfiles/missing", dir.path() / "dangling");
  fs::create_symlink(dir.path() / "dotfiles", dir.path() / "to_folder");
  fs::create_symlink("/dev/null", dir.path() / "to_device");
  dir.mkdir("a_folder");

  EXPECT_EQ(resolve_write_target(dir.path() / "absent"), dir.path() / "absent");
  EXPECT_EQ(resolve_write_target(target), target);
  EXPECT_EQ(resolve_write_target(dir.path() / "linked"), real_target);
  for (const char* refused : {"dangling", "to_folder", "to_device", "a_folder"}) {
    const auto got = resolve_write_target(dir.path() / refused);
    ASSERT_FALSE(got) << refused;
    EXPECT_NE(got.error().find(refused), std::string::npos) << got.error();
  }
}

TEST(WriteTarget, ALinkToAnotherUsersFileIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to give a file away";
  TempDir dir;
  const fs::path target = dir.write("theirs", "x");
  ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  fs::create_symlink(target, dir.path() / "linked");
  EXPECT_FALSE(resolve_write_target(dir.path() / "linked"));
}

TEST(WriteTarget, TheExitLogGrowsBesideALinkedFileAndNeverThroughOtherLinks) {
  TempDir dir;
  const fs::path kept = dir.write("elsewhere/my.log", "earlier\n");
  fs::create_symlink(kept, dir.path() / "exit.log");
  { ASSERT_TRUE(open_exit_log_file(dir.path())); }
  EXPECT_TRUE(fs::is_symlink(dir.path() / "exit.log"));
  const std::string text = read_file(kept);
  EXPECT_EQ(text.substr(0, 8), "earlier\n");
  EXPECT_NE(text.find("==== quorin "), std::string::npos);

  TempDir other;
  fs::create_symlink(other.path() / "created", other.path() / "exit.log");
  EXPECT_FALSE(open_exit_log_file(other.path()));
  EXPECT_FALSE(fs::exists(other.path() / "created"));
}

}  // namespace
}  // namespace quorin::base
