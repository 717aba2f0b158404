/*
 * Checks the search for an archiver along a PATH-like list, using small scripts in a temporary
 * folder as the programs. Covered are the order of preference, what counts as a usable program,
 * and which entries of the list are ignored.
 */
#include "ops/archivers/find_archiver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

namespace stdfs = std::filesystem;

class FindArchiver : public ::testing::Test {
 protected:
  std::string tool(std::string_view folder, std::string_view name, mode_t mode = 0755) {
    const auto path = dir_.write(std::string(folder) + "/" + std::string(name), "#!/bin/sh\n");
    ::chmod(path.c_str(), mode);
    return path.string();
  }
  std::string folder(std::string_view name) const { return (dir_.path() / name).string(); }

  testing::TempDir dir_;
};

TEST_F(FindArchiver, PrefersByNameThenPathOrder) {
  tool("early", "7z");
  const auto later_7zz = tool("late", "7zz");
  tool("late", "unrar");
  // The early folder comes first but holds only 7z, so the 7zz in the late folder wins. The
  // missing folder is passed over, and the slash at the end of the last entry is not doubled in
  // the result.
  const auto path = folder("missing") + ":" + folder("early") + ":" + folder("late") + "/";
  EXPECT_EQ(find_archiver_on(path), (ExternalArchiver{later_7zz, ArchiverFamily::seven_zip}));

  const auto unrar = tool("only", "unrar");
  EXPECT_EQ(find_archiver_on(folder("only")), (ExternalArchiver{unrar, ArchiverFamily::unrar}));
  EXPECT_EQ(find_archiver_on(""), std::nullopt);
}

TEST_F(FindArchiver, SkipsWhatIsNotAnExecutableFile) {
  tool("plain", "7zz", 0644);             // no execute permission
  // Folders normally carry execute bits as well, so testing the permission alone would accept this
  // one.
  dir_.mkdir("folder/7zz");                // a folder
  const auto seven_z = tool("good", "7z");
  const auto path = folder("plain") + ":" + folder("folder") + ":" + folder("good");
  EXPECT_EQ(find_archiver_on(path), (ExternalArchiver{seven_z, ArchiverFamily::seven_zip}));
}

// Empty and relative entries would find a program in whatever folder the
// process works in; they are skipped.
TEST_F(FindArchiver, IgnoresEmptyAndRelativeEntries) {
  tool("cwd", "7zz");
  tool("cwd/sub", "7z");
  const auto old_cwd = stdfs::current_path();
  ASSERT_EQ(::chdir(folder("cwd").c_str()), 0);
  // The working folder holds 7zz and sub/7z, so any of these entries would give a hit if it were
  // followed.
  const auto found = find_archiver_on(":.:sub::./sub:sub/");
  const auto found_via_env = [] {
    testing::EnvGuard env;
    env.set("PATH", ":sub");
    return find_archiver();
  }();
  // The working folder belongs to the whole process, so it is put back before the checks and
  // before the temporary folder goes away.
  stdfs::current_path(old_cwd);
  EXPECT_EQ(found, std::nullopt);
  EXPECT_EQ(found_via_env, std::nullopt);

  testing::EnvGuard env;
  env.unset("PATH");
  EXPECT_EQ(find_archiver(), std::nullopt);
}

}  // namespace
}  // namespace quorin::ops
