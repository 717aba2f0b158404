#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace quorin::base {

// The system's text for an errno value.
inline std::string errno_text(int code) { return std::strerror(code); }

// "what: <the system's text for code>", the form of a failed call's message.
inline std::string call_failure(std::string_view what, int code) {
  std::string text(what);
  text += ": ";
  text += std::strerror(code);
  return text;
}

}  // namespace quorin::base
