/*
 * Exercises two guards on a store folder: which leftover temporaries may be deleted, and how an
 * instance claims the folder through instance.lock. The removal test builds real files, dates some
 * of them back, and checks the count and the survivors of one sweep. The lock tests make repeated
 * claims on one folder, then put objects of other types in the lock file's place.
 */
#include "store/stale_temporaries.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "store/instance_lock.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::TempDir;

TEST(StaleTemporaries, OnlyOurOwnTemporaryNamesMatch) {
  for (const char* ours : {".session.ini.Ab12Cd", ".config.ini.XXXXXX", ".folder-views.ini.q0w9e8",
                           ".quorin-copy-4242-0.part", ".quorin-copy-1-17.part"}) {
    EXPECT_TRUE(is_own_temporary_name(ours)) << ours;
  }
  // These are near misses: a suffix of five characters instead of six, one with punctuation,
  // nothing before ".ini", no leading dot, a copy name lacking one of its two numbers, and a
  // longer ending.
  for (const char* theirs : {"session.ini", ".session.ini", ".session.ini.Ab12C", ".session.ini.Ab12C!",
                             ".ini.Ab12Cd", "x.session.ini.Ab12Cd", ".quorin-copy-.part", ".quorin-copy-12.part",
                             ".quorin-copy-1-x.part", ".quorin-copy-1-2.partial", "exit.log.1"}) {
    EXPECT_FALSE(is_own_temporary_name(theirs)) << theirs;
  }
}

TEST(StaleTemporaries, RemovesOnlyOldRegularFilesWithOurNames) {
  TempDir dir;
  const auto now = std::chrono::system_clock::now();
  const auto make_old = [](const stdfs::path& file) {
    // The first entry is the access time, left as it is, and the second is the modification time.
    // AT_SYMLINK_NOFOLLOW dates a link itself rather than the file it points to.
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};  // 2001
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  };
  make_old(dir.write(".session.ini.aaaaaa", "dead"));
  make_old(dir.write(".quorin-copy-7-0.part", "dead"));
  make_old(dir.write("config.ini", "a store"));
  // The name matches and the time is old, so only being a folder keeps this one.
  make_old(dir.mkdir(".tags.ini.bbbbbb"));
  const stdfs::path outside = dir.write("outside", "not ours");
  make_old(outside);
  stdfs::create_symlink(outside, dir.path() / ".layouts.ini.cccccc");
  make_old(dir.path() / ".layouts.ini.cccccc");
  dir.write(".config.ini.dddddd", "written by a live instance just now");

  // The cutoff lies two seconds before the files were written, because file timestamps can lag
  // slightly behind system_clock. The fresh .config.ini.dddddd therefore stays on the newer side
  // of it.
  EXPECT_EQ(remove_stale_temporaries(dir.path(), now + std::chrono::seconds(-2)), 2u);
  EXPECT_FALSE(stdfs::exists(dir.path() / ".session.ini.aaaaaa"));
  EXPECT_FALSE(stdfs::exists(dir.path() / ".quorin-copy-7-0.part"));
  for (const char* kept : {"config.ini", ".tags.ini.bbbbbb", ".layouts.ini.cccccc", ".config.ini.dddddd", "outside"}) {
    EXPECT_TRUE(stdfs::exists(stdfs::symlink_status(dir.path() / kept))) << kept;
  }
}

TEST(InstanceLock, ASecondClaimFailsWhileTheFirstIsHeld) {
  TempDir dir;
  {
    // The inner scope ends the first claim: `first` is destroyed at the closing brace, which lets
    // the last claim succeed.
    auto first = try_instance_lock(dir.path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(try_instance_lock(dir.path()));
  }
  EXPECT_TRUE(try_instance_lock(dir.path()));
}

TEST(InstanceLock, AFolderALinkOrAPipeInItsPlaceIsRefusedNotIgnored) {
  TempDir folder_case;
  folder_case.mkdir("instance.lock");
  EXPECT_FALSE(try_instance_lock(folder_case.path()));

  TempDir link_case;
  link_case.write("elsewhere", "");
  stdfs::create_symlink(link_case.path() / "elsewhere", link_case.path() / "instance.lock");
  EXPECT_FALSE(try_instance_lock(link_case.path()));
  stdfs::remove(link_case.path() / "elsewhere");  // a dangling link too
  EXPECT_FALSE(try_instance_lock(link_case.path()));

  TempDir pipe_case;
  ASSERT_EQ(::mkfifo((pipe_case.path() / "instance.lock").c_str(), 0600), 0);
  EXPECT_FALSE(try_instance_lock(pipe_case.path()));
}

}  // namespace
}  // namespace quorin::store
