#include "base/visible_name.h"

#include <fmt/format.h>

#include "base/utf8_iter.h"

namespace quorin::base {

namespace {

bool is_bidi_or_break_control(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
         c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string visible_name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  std::size_t pos = 0;
  while (pos < name.size()) {
    const std::size_t start = pos;
    const char32_t c = next_code_point(name, pos);
    if (c < 0x20) {
      append_utf8(out, 0x2400 + c);
    } else if (c == 0x7F) {
      append_utf8(out, 0x2421);
    } else if (is_bidi_or_break_control(c)) {
      out += fmt::format("\u2039U+{:04X}\u203A", static_cast<std::uint32_t>(c));
    } else {
      out.append(name.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace quorin::base
