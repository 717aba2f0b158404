#pragma once

#include <string>
#include <string_view>

#include "store/shellext/shellext_table.h"

namespace quorin::store {

inline constexpr std::string_view kShellExtFileName = "shellext.ini";

// shellext.ini: three comment lines, then per identity (in order)
// "p = <resident|reload|off|-> <ms|-> <KB|-> <identity>" for every entry that
// holds anything, then "l = <identity> <label>" for every labelled one.
// Identities and labels are escaped (escape_field): no text another program
// reports can start a line of its own, and blanks at their ends survive. An
// identity that still holds a blank gets no "l" line, since the reader splits
// that line at its first blank.
std::string shellext_table_text(const ShellExtTable& table);

// The table of a file text, at revision 0. Malformed lines are skipped one by
// one; numbers that are not unsigned 32-bit decimals read as absent. A later
// line for an identity overrides what an earlier one set, but a "p" line
// never clears a label.
ShellExtTable read_shellext_table(std::string_view text);

}  // namespace quorin::store
