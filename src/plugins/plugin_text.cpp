#include "plugins/plugin_text.h"

#include "base/utf8_iter.h"

namespace quorin::plugins {

namespace {

bool hidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029 ||
         c == 0xFEFF;
}

}  // namespace

std::string clean_plugin_text(std::string_view text, std::size_t max_chars) {
  std::string out;
  std::size_t kept = 0;
  for (std::size_t pos = 0; pos < text.size() && kept < max_chars;) {
    const char32_t c = base::next_code_point(text, pos);
    if (hidden(c)) continue;
    base::append_utf8(out, c);
    ++kept;
  }
  return out;
}

}  // namespace quorin::plugins
