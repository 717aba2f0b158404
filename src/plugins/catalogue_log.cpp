/*
 * Prefixes each warning with the log target and passes it to base::log_warn.
 */
#include "plugins/catalogue_log.h"

#include <string>

#include "base/log.h"

namespace quorin::plugins {

void warn_remote(std::string_view message) { base::log_warn("[quorin::plugins::remote] " + std::string(message)); }

}  // namespace quorin::plugins
