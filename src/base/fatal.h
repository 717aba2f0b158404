#pragma once

#include <string_view>

namespace quorin::base {

// Ends the process for a broken internal invariant: the message goes to the
// exit log (and standard error) first, then the process aborts.
[[noreturn]] void fatal(std::string_view message);

}  // namespace quorin::base
