#pragma once

#include <string>
#include <vector>

namespace quorin::testing {

struct ProgramResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

// Runs a program with arguments in `cwd` (empty: the current folder) with the
// extra environment entries ("NAME=value") added, and collects its output.
ProgramResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& cwd = {},
                          const std::vector<std::string>& extra_env = {});

}  // namespace quorin::testing
