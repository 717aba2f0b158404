#pragma once

#include <string>
#include <string_view>

namespace quorin::base {

// A message made safe for one log line: every control character becomes a
// visible escape, so a folder name with a line feed (or a terminal control
// sequence) can neither split a line nor forge one. C0 controls and DEL
// become "\xNN", C1 controls written as UTF-8 become "\u00NN", and a stray
// byte 0x80-0x9F (C1 as a single byte, not UTF-8) becomes "\xNN". All other
// bytes pass unchanged.
std::string escape_log_controls(std::string_view message);

}  // namespace quorin::base
