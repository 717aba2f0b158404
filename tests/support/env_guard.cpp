/*
 * Saves a variable's value before each change and writes the saved values back when the guard
 * goes.
 */
#include "support/env_guard.h"

#include <cstdlib>

namespace quorin::testing {

EnvGuard::~EnvGuard() {
  // Newest first: a variable going from A to B to C saved A, then B, and must end on A.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
    else ::unsetenv(it->first.c_str());
  }
}

void EnvGuard::remember(const std::string& name) {
  const char* old = std::getenv(name.c_str());
  saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
}

void EnvGuard::set(const std::string& name, const std::string& value) {
  remember(name);
  ::setenv(name.c_str(), value.c_str(), 1);
}

void EnvGuard::unset(const std::string& name) {
  remember(name);
  ::unsetenv(name.c_str());
}

}  // namespace quorin::testing
