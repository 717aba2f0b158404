/*
 * Checks that a process's working folder can be read by its id, using the test process itself, and
 * that ids 0 and -1 yield nothing.
 */
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/process/process.h"

namespace quorin::platform {
namespace {

TEST(ProcessWorkingFolder, ReadsARunningProcessAndNothingForNoProcess) {
  EXPECT_EQ(process_working_folder(static_cast<int>(::getpid())), std::filesystem::current_path().string());
  EXPECT_EQ(process_working_folder(0), std::nullopt);
  EXPECT_EQ(process_working_folder(-1), std::nullopt);
}

}  // namespace
}  // namespace quorin::platform
