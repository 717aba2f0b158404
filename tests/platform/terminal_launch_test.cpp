#include "platform/desktop/terminal_launch.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

// Programs are found as absolute paths: x-terminal-emulator first, else
// what $TERMINAL names; relative search-path entries and relative program
// paths are never used.
TEST(TerminalProgram, PrefersTheSystemTerminalThenTheNamedOne) {
  testing::TempDir dir;
  const auto tool = [&](const char* relative) {
    const auto path = dir.write(relative, "#!/bin/sh\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path.string();
  };
  const std::string own = tool("bin/myterm");
  const std::string system = tool("sys/x-terminal-emulator");
  const std::string bin = (dir.path() / "bin").string();
  const std::string sys = (dir.path() / "sys").string();

  EXPECT_EQ(terminal_program("myterm", bin + ":" + sys), system);
  EXPECT_EQ(terminal_program("myterm", bin), own);
  EXPECT_EQ(terminal_program(own, std::nullopt), own);
  EXPECT_EQ(terminal_program("bin/myterm", bin), std::nullopt);
  EXPECT_EQ(terminal_program("myterm", "bin"), std::nullopt);
  EXPECT_EQ(terminal_program(std::nullopt, bin), std::nullopt);
}

}  // namespace
}  // namespace quorin::platform
