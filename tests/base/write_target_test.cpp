/*
 * Pins which path a write goes to when the given place may be a symbolic link.
 * resolve_write_target gives back plain places unchanged, follows a link to the user's own regular
 * file, and otherwise returns an error. What counts is who owns the link, its target and the
 * folders around them, so several tests change owners or permissions before asking. The exit log
 * takes another way: a link in its place is replaced, not followed.
 */
#include "base/write_target.h"

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "base/exit_log.h"
#include "support/temp_dir.h"

namespace quorin::base {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::read_file;
using quorin::testing::TempDir;

TEST(WriteTarget, PlainPlacesAreThemselvesAndLinksLeadOnlyToTheUsersRegularFile) {
  TempDir dir;
  const stdfs::path target = dir.write("dotfiles/config.ini", "x");
  // Followed links are expected in canonical form, since the temporary folder may itself be
  // reached through a link.
  const stdfs::path real_target = stdfs::canonical(target);
  stdfs::create_symlink(target, dir.path() / "linked");
  stdfs::create_symlink(dir.path() / "dotfiles/missing", dir.path() / "dangling");
  stdfs::create_symlink(dir.path() / "dotfiles", dir.path() / "to_folder");
  stdfs::create_symlink("/dev/null", dir.path() / "to_device");
  dir.mkdir("a_folder");

  // Nothing there yet is no error: the caller may be about to create the file.
  EXPECT_EQ(resolve_write_target(dir.path() / "absent"), dir.path() / "absent");
  EXPECT_EQ(resolve_write_target(target), target);
  EXPECT_EQ(resolve_write_target(dir.path() / "linked"), real_target);
  for (const char* refused : {"dangling", "to_folder", "to_device", "a_folder"}) {
    const auto got = resolve_write_target(dir.path() / refused);
    ASSERT_FALSE(got) << refused;
    // The message has to name the refused path, so that the user can tell which one it was.
    EXPECT_NE(got.error().find(refused), std::string::npos) << got.error();
  }
}

TEST(WriteTarget, ALinkToAnotherUsersFileIsRefused) {
  // Only root can give a file to another user, so other accounts skip this test.
  if (::geteuid() != 0) GTEST_SKIP() << "needs to give a file away";
  TempDir dir;
  const stdfs::path target = dir.write("theirs", "x");
  ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  stdfs::create_symlink(target, dir.path() / "linked");
  EXPECT_FALSE(resolve_write_target(dir.path() / "linked"));
}

TEST(WriteTarget, ALinkIsFollowedOnlyWhereNoOneElseCanChangeIt) {
  TempDir dir;
  const stdfs::path target = dir.write("dotfiles/config.ini", "x");
  const stdfs::path shared = dir.mkdir("shared");
  stdfs::permissions(shared, stdfs::perms::all);  // like a folder others may write to
  stdfs::create_symlink(target, shared / "linked");
  // The target is an ordinary file of the user's; the refusal comes from the open folder that
  // holds the link, where others could swap it.
  EXPECT_FALSE(resolve_write_target(shared / "linked"));

  // Now the other way round: the link lies in the test's own folder and its target in the open
  // one.
  const stdfs::path open_target = dir.write("shared/config.ini", "x");
  stdfs::create_symlink(open_target, dir.path() / "to_shared");
  EXPECT_FALSE(resolve_write_target(dir.path() / "to_shared"));
}

// Run as root (as the system's service accounts may), a data folder that
// another user owns must not lead writes to root's files.
TEST(WriteTarget, LinksAnotherUserMadeAreRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to give files away";
  TempDir dir;
  const stdfs::path data = dir.mkdir("data");
  const stdfs::path roots = dir.write("roots/config.ini", "root's own\n");
  stdfs::create_symlink(roots, data / "config.ini");
  // lchown changes the owner of the link itself; chown would follow it and give away root's file
  // instead.
  ASSERT_EQ(::lchown((data / "config.ini").c_str(), 65534, 65534), 0);
  EXPECT_FALSE(resolve_write_target(data / "config.ini"));
  // Second case: the link is made anew and so belongs to root, but the folder around it goes to
  // the other user, who could replace the link at will.
  stdfs::remove(data / "config.ini");
  stdfs::create_symlink(roots, data / "config.ini");
  ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(resolve_write_target(data / "config.ini"));
  EXPECT_EQ(read_file(roots), "root's own\n");
}

TEST(WriteTarget, ALinkInTheExitLogsPlaceIsReplacedAndItsTargetLeftAlone) {
  for (const bool large : {false, true}) {
    TempDir dir;
    const std::string mine = large ? std::string(60000, 'm') : "earlier\n";
    const stdfs::path kept = dir.write("elsewhere/my.log", mine);
    stdfs::create_symlink(kept, dir.path() / "exit.log");
    // The first run meets the link, the second the regular file that the first one left.
    for (int run = 0; run < 2; ++run) {
      ASSERT_TRUE(open_exit_log_file(dir.path()));
    }
    EXPECT_FALSE(stdfs::is_symlink(dir.path() / "exit.log"));
    EXPECT_NE(read_file(dir.path() / "exit.log").find("==== quorin "), std::string::npos);
    EXPECT_EQ(read_file(kept), mine) << large;
    // One entry means that no temporary or renamed copy was left beside the link's target.
    EXPECT_EQ(std::distance(stdfs::directory_iterator(kept.parent_path()), stdfs::directory_iterator()), 1);
  }
  TempDir other;
  // A dangling link: opening the log through it would create the file it points to, which the last
  // check rules out.
  stdfs::create_symlink(other.path() / "created", other.path() / "exit.log");
  EXPECT_TRUE(open_exit_log_file(other.path()));
  EXPECT_FALSE(stdfs::exists(other.path() / "created"));
}

}  // namespace
}  // namespace quorin::base
