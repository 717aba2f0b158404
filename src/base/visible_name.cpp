#include "base/visible_name.h"

#include <fmt/format.h>

#include "base/utf8_iter.h"

namespace quorin::base {

namespace {

// Format characters that draw as nothing, so "zw\u200Bsp.txt" would pass
// for "zwsp.txt": the zero-width space, the soft hyphen, the word joiner and
// the invisible operators, the deprecated format controls, the zero-width
// no-break space and the annotation marks. The zero-width joiner and
// non-joiner stay: scripts and emoji need them to read right.
bool is_invisible_format(char32_t c) {
  return c == 0x00AD || c == 0x180E || c == 0x200B || (c >= 0x2060 && c <= 0x2064) || (c >= 0x206A && c <= 0x206F) ||
         c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

// The control pictures (U+2400..) would be the nicer marks for C0, but the
// usual UI fonts lack them and the fonts that have them are not always
// installed: a mark drawn as nothing would hide the control again, so every
// such character is shown by its code.
bool shown_by_code(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                    (c >= 0x2066 && c <= 0x2069);
  return control || bidi || c == 0x2028 || c == 0x2029 || is_invisible_format(c);
}

}  // namespace

bool has_code_marks(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      if (byte < 0x20 || byte == 0x7F) return true;
      ++pos;
      continue;
    }
    if (shown_by_code(next_code_point(text, pos))) return true;
  }
  return false;
}

std::string visible_name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  std::size_t pos = 0;
  while (pos < name.size()) {
    const std::size_t start = pos;
    const char32_t c = next_code_point(name, pos);
    if (shown_by_code(c)) {
      out += fmt::format("\u2039U+{:04X}\u203A", static_cast<std::uint32_t>(c));
    } else {
      out.append(name.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace quorin::base
