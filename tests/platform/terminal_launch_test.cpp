#include "platform/terminal_launch.h"

#include <gtest/gtest.h>

#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

TEST(TerminalLaunch, DesktopTerminalFirstThenTheVariableAsOneProgram) {
  // A folder name a shell would act on stays out of the arguments.
  const std::string folder = "/tmp/a b; rm -rf x";
  struct Case {
    bool desktop;
    std::optional<std::string> variable;
    std::optional<std::string> program;
  };
  const Case cases[] = {
      {true, "kitty", "x-terminal-emulator"},
      {false, "kitty", "kitty"},
      {false, "foot --hold", "foot --hold"},  // never split into words
      {false, "", std::nullopt},
      {false, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable.value_or("(unset)"));
    const std::optional<ProcessLaunch> launch = terminal_launch_in(folder, c.desktop, c.variable);
    ASSERT_EQ(launch.has_value(), c.program.has_value());
    if (!launch) continue;
    EXPECT_EQ(launch->program, *c.program);
    EXPECT_TRUE(launch->args.empty());
    EXPECT_EQ(launch->working_folder, folder);
  }
}

TEST(TerminalLaunch, NoTerminalKnownIsAnError) {
  testing::TempDir empty;
  testing::EnvGuard env;
  env.set("PATH", empty.path().string());
  env.unset("TERMINAL");
  EXPECT_FALSE(open_terminal_in(empty.path().string()).has_value());
}

}  // namespace
}  // namespace quorin::platform
