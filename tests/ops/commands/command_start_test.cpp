/*
 * Checks how an invocation becomes the launch of a process: the program is looked up by name in a
 * list of executables, and the arguments are passed on as a list. With a console, a terminal
 * becomes the program and runs the command after "-e".
 */
#include "ops/commands/command_start.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::ops {
namespace {

using Strings = std::vector<std::string>;

const std::vector<fs::Executable> kFound = {
    {"x-terminal-emulator", "/usr/bin/x-terminal-emulator"},
    {"unzip", "/usr/bin/unzip"},
};

TEST(CommandStart, StartsAnArgumentListAndNeverAShell) {
  const CommandInvocation invocation{"unzip", {"-n", "/d/a b.zip", "-d", "/d; rm -rf ~"}, "/d"};

  const auto hidden = command_launch(invocation, /*console=*/false, kFound);
  EXPECT_EQ(hidden.program, "/usr/bin/unzip");
  EXPECT_EQ(hidden.args, invocation.arguments);
  EXPECT_EQ(hidden.working_folder, "/d");
  EXPECT_TRUE(hidden.quiet);

  const auto shown = command_launch(invocation, /*console=*/true, kFound);
  EXPECT_EQ(shown.program, "/usr/bin/x-terminal-emulator");
  // The program is resolved before it goes behind "-e", and "/d; rm -rf ~" stays one argument.
  EXPECT_EQ(shown.args, (Strings{"-e", "/usr/bin/unzip", "-n", "/d/a b.zip", "-d", "/d; rm -rf ~"}));
  EXPECT_EQ(shown.working_folder, "/d");
  EXPECT_FALSE(shown.quiet);
}

// A name with a slash is a path and is kept; an unknown name comes back unchanged.
TEST(CommandStart, ResolvesBareNamesOnly) {
  EXPECT_EQ(resolve_program("unzip", kFound), "/usr/bin/unzip");
  EXPECT_EQ(resolve_program("/opt/unzip", kFound), "/opt/unzip");
  EXPECT_EQ(resolve_program("./unzip", kFound), "./unzip");
  EXPECT_EQ(resolve_program("not-there", kFound), "not-there");
}

}  // namespace
}  // namespace quorin::ops
