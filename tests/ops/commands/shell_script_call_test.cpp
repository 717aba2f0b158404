/*
 * Checks how a script is located in the arguments of a shell, also when "env" starts that shell,
 * and which quoting rules go with which shell. Options and their values have to be stepped over
 * exactly, or a value could be taken for the script.
 */
#include "ops/commands/shell_script_call.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/commands/command_args.h"

namespace quorin::ops {
namespace {

TEST(ShellScriptCall, FindsTheScriptWhereTheShellTakesIt) {
  using Spots = std::vector<ScriptSpot>;
  // A spot is the index of an argument, with an offset where the script begins inside it. The
  // operands value is the index at which the shell's own operands start.
  struct Case {
    std::string program;
    std::string args;
    std::optional<Spots> scripts;  // none: no argument is a script
    std::size_t operands = 0;
  };
  // In "-e -o pipefail -c S" the script is argument 4, because "pipefail" belongs to "-o". For
  // "--command=S" the offset is 10, the length of "--command=", and for "-cT" it is 2.
  const Case cases[] = {
      {"sh", "-c S", Spots{{1}}, 2},
      {"/usr/bin/bash", "-lc S own", Spots{{1}}, 2},
      {"bash", "-e -o pipefail -c S", Spots{{4}}, 5},
      {"bash", "--norc --rcfile f -c S", Spots{{4}}, 5},
      {"dash", "-c -- S", Spots{{2}}, 3},
      {"zsh", "-c -e S", Spots{{2}}, 3},
      {"env", "-i -u X A=1 sh -c S", Spots{{6}}, 7},
      {"env", "A=1 -u X sh -c S", std::nullopt},  // after a setting "-u" is the program
      {"env", "-uX -- env B=2 ksh -c S", Spots{{6}}, 7},
      {"fish", "-c S1 --command S2 -N a", Spots{{1}, {3}}, 5},
      {"fish", "--command=S -cT", Spots{{0, 10}, {1, 2}}, 2},
      {"fish", "-d 3 -c S", Spots{{3}}, 4},
      {"sh", "script.sh -c", std::nullopt},   // a script file: "-c" is its argument
      {"sh", "-c", std::nullopt},             // nothing to run
      {"sh", "-o c S", std::nullopt},         // "c" is the value of -o
      {"bash", "+c S", std::nullopt},
      {"python3", "-c S", std::nullopt},
      {"mysh", "-c S", std::nullopt},
      {"env", "-S 'sh -c S'", std::nullopt},  // env splits that text itself
      {"env", "A=1", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto args = store::split_command_args(c.args);
    const auto found = find_shell_scripts(c.program, args);
    ASSERT_EQ(found.has_value(), c.scripts.has_value()) << c.program << " " << c.args;
    if (!found) continue;
    EXPECT_EQ(found->scripts, *c.scripts) << c.program << " " << c.args;
    EXPECT_EQ(found->operands, c.operands) << c.program << " " << c.args;
  }
}

TEST(ShellScriptCall, KnowsEachShellsQuoting) {
  EXPECT_EQ(shell_quoting("/bin/sh"), ShellQuoting::posix);
  EXPECT_EQ(shell_quoting("dash"), ShellQuoting::posix);
  EXPECT_EQ(shell_quoting("/usr/bin/zsh"), ShellQuoting::ansi_c);
  EXPECT_EQ(shell_quoting("fish"), ShellQuoting::fish);
  // Only the last part of the path counts, not a folder called "sh".
  EXPECT_EQ(shell_quoting("/opt/sh/tool"), std::nullopt);
}

}  // namespace
}  // namespace quorin::ops
