#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorin::base {

// Text from outside (a terminal's output, a plug-in catalogue) made safe to
// draw: malformed UTF-8 becomes U+FFFD, and the C0 and C1 controls, DEL and
// the bidirectional controls (U+061C, U+200E, U+200F, U+202A..U+202E,
// U+2066..U+2069), the line and paragraph separators and U+FEFF are
// dropped, so the text can neither break a line nor reorder what surrounds
// it.
std::string without_display_controls(std::string_view bytes);

// The same, then cut after `max_chars` characters.
std::string cleaned_display_text(std::string_view bytes, std::size_t max_chars);

}  // namespace quorin::base
