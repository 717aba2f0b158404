/*
 * Logs through the nowait path, so a held log lock cannot delay the abort.
 */
#include "base/fatal.h"

#include <cstdlib>
#include <string>

#include "base/exit_log.h"

namespace quorin::base {

void fatal(std::string_view message) {
  exit_log_nowait("fatal: " + std::string(message));
  std::abort();
}

}  // namespace quorin::base
