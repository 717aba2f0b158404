/*
 * Filters byte by byte; values from 0x20 up pass, so multi-byte UTF-8 sequences stay whole.
 */
#include "base/paste_text.h"

namespace quorin::base {

std::string terminal_paste_safe_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') continue;
    out += ch;
  }
  return out;
}

}  // namespace quorin::base
