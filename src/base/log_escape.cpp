/*
 * Walks the message once, handling ASCII bytes directly and decoding the rest as UTF-8, so that C1
 * controls are caught both as code points and as single bytes.
 */
#include "base/log_escape.h"

#include <cstdint>

#include <fmt/format.h>

#include "base/utf8_iter.h"

namespace quorin::base {

namespace {

bool is_c0_or_del(std::uint8_t byte) { return byte < 0x20 || byte == 0x7F; }
bool is_c1(std::uint32_t value) { return value >= 0x80 && value <= 0x9F; }

}  // namespace

std::string escape_log_controls(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  std::size_t pos = 0;
  while (pos < message.size()) {
    const std::size_t start = pos;
    const auto byte = static_cast<std::uint8_t>(message[pos]);
    if (byte < 0x80) {
      ++pos;
      if (is_c0_or_del(byte)) {
        out += fmt::format("\\x{:02X}", byte);
      } else {
        out.push_back(static_cast<char>(byte));
      }
      continue;
    }
    const char32_t cp = next_code_point(message, pos);
    const bool stray_byte = cp == U'\uFFFD' && pos - start == 1;
    if (stray_byte && is_c1(byte)) {
      out += fmt::format("\\x{:02X}", byte);
    } else if (!stray_byte && is_c1(static_cast<std::uint32_t>(cp))) {
      out += fmt::format("\\u{:04X}", static_cast<std::uint32_t>(cp));
    } else {
      out.append(message.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace quorin::base
