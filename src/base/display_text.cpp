/*
 * Both public functions share one loop: the bytes are first turned into valid UTF-8, then walked a
 * code point at a time, skipping controls and copying the other sequences across.
 */
#include "base/display_text.h"

#include "base/utf8.h"
#include "base/utf8_iter.h"

namespace quorin::base {

namespace {

bool is_bidi_control(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The line and paragraph separators would break a line too; the zero-width
// no-break space draws nothing.
bool is_invisible_break(char32_t c) { return c == 0x2028 || c == 0x2029 || c == 0xFEFF; }

bool is_display_control(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || is_bidi_control(c) || is_invisible_break(c);
}

std::string cleaned(std::string_view bytes, std::size_t max_chars) {
  const std::string text = utf8_lossy(bytes);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  // Counts kept characters only, so a dropped control uses up none of the limit: "a", U+200E, "b",
  // "c" with a limit of 2 gives "ab".
  std::size_t kept = 0;
  while (pos < text.size() && kept < max_chars) {
    const std::size_t start = pos;
    const char32_t c = next_code_point(text, pos);
    if (is_display_control(c)) continue;
    out.append(text, start, pos - start);
    ++kept;
  }
  return out;
}

}  // namespace

// npos is the largest size_t, so it acts as no limit.
std::string without_display_controls(std::string_view bytes) { return cleaned(bytes, std::string::npos); }

std::string cleaned_display_text(std::string_view bytes, std::size_t max_chars) { return cleaned(bytes, max_chars); }

}  // namespace quorin::base
