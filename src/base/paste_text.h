#pragma once

#include <string>
#include <string_view>

namespace quorin::base {

// Text pasted into a terminal with the C0 control characters removed, but
// for tab, line feed and carriage return. The shell would otherwise take an
// ESC in the text as the start of a sequence: pasted text holding the end
// mark of a bracketed paste (ESC [ 2 0 1 ~) would end the bracket early and
// run what follows as typed commands.
std::string terminal_paste_safe_text(std::string_view text);

}  // namespace quorin::base
