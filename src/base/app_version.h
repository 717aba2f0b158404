#pragma once

#include <string_view>

namespace quorin::base {

// The version of this program (the project's version), as the update check
// compares it and the usage ping reports it.
inline constexpr std::string_view kAppVersion = QUORIN_VERSION;

}  // namespace quorin::base
