#include "platform/process.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

using quorin::testing::TempDir;

TEST(StartProcess, RunsInTheWorkingFolderWithQuietStreams) {
  TempDir dir;
  // Relative names land in the working folder; nothing here is read by a shell.
  const ProcessLaunch launch{.program = "touch", .args = {"made here", "$(oops)"},
                             .working_folder = dir.path().string(), .quiet = true};
  const auto pid = start_process(launch);
  ASSERT_TRUE(pid) << pid.error();
  EXPECT_EQ(wait_for_process(*pid), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "made here"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "$(oops)"));
}

TEST(StartProcess, ReportsWhatCannotStart) {
  TempDir dir;
  EXPECT_FALSE(start_process({.program = "/no/such/program"}));
  EXPECT_FALSE(start_process({.program = "true", .working_folder = (dir.path() / "missing").string()}));
  const auto failing = start_process({.program = "false", .quiet = true});
  ASSERT_TRUE(failing);
  EXPECT_EQ(wait_for_process(*failing), 1);
}

}  // namespace
}  // namespace quorin::platform
