#pragma once

#include <vector>

#include "platform/process/process.h"

namespace quorin::platform {

// The null-terminated argument vector a spawn call takes: the program, then
// its arguments. The pointers stay valid as long as `launch` does.
inline std::vector<char*> launch_argv(const ProcessLaunch& launch) {
  std::vector<char*> argv;
  argv.reserve(launch.args.size() + 2);
  argv.push_back(const_cast<char*>(launch.program.c_str()));
  for (const auto& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

}  // namespace quorin::platform
