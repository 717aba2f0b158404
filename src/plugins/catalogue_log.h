#pragma once

#include <string_view>

namespace quorin::plugins {

// A warning of the catalogue, download and install paths, under the log
// target quorin::plugins::remote.
void warn_remote(std::string_view message);

}  // namespace quorin::plugins
