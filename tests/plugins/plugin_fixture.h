#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

namespace quorin::plugins::testing {

// The manifest text of a plug-in whose executable is "bin/plugin".
std::string manifest_text(std::string_view id, std::string_view exts, std::string_view name = "Test Plugin",
                          unsigned protocol = 1);

// A plug-in folder `id` under `root` with a manifest and, unless `binary`
// is empty, a copy of that executable as "bin/plugin"; `mode` is written to
// the file "mode" the test plug-in reads.
std::filesystem::path install_test_plugin(const std::filesystem::path& root, std::string_view id,
                                          std::string_view exts, std::string_view mode = "frame",
                                          std::string_view name = "Test Plugin");

// The test plug-in executable.
std::filesystem::path test_plugin_binary();

}  // namespace quorin::plugins::testing
