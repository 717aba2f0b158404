#pragma once

#include <string_view>

namespace quorin::plugins {

// The key plug-in manifests and the catalogue name this build's executables
// and downloads under.
inline constexpr std::string_view kPlatformKey = "linux-x86_64";

}  // namespace quorin::plugins
