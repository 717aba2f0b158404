#pragma once

#include <string>
#include <string_view>

namespace quorin::base {

// The text a name, or any other text from outside, is drawn as. Characters
// that would change how the text reads instead of being read themselves are
// shown as their code between single guillemets ("‹U+202E›"): the C0 and C1
// controls and DEL, so a name always stays on one line ("‹U+000A›" for a
// line feed); the bidirectional controls (U+061C, U+200E, U+200F,
// U+202A..U+202E, U+2066..U+2069), so "rtl\u202Etxt.exe" cannot pass for
// "rtlexe.txt"; the line and paragraph separators; and the format characters
// drawn as nothing (U+00AD, U+180E, U+200B, U+2060..U+2064, U+206A..U+206F,
// U+FEFF, U+FFF9..U+FFFB), so "zw\u200Bsp.txt" cannot pass for "zwsp.txt".
// Every other byte, malformed UTF-8 included, is kept as it is, so the
// result shown again is unchanged. The name itself (used for file
// operations) is never changed: this is for display.
std::string visible_name(std::string_view name);

// Whether visible_name would change the text. Allocates nothing, for the
// shaper, which asks this of every text it is given.
bool has_code_marks(std::string_view text);

}  // namespace quorin::base
