#pragma once

// The open-with run of config.ini: one `openwith_pin` line per pin,
// "scope|name|program", the scope "*" for every file type or the extension
// with its dot. Every field is escaped, and a "|" inside the scope or the
// name too, so no text the pin holds can split or add a line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/openwith/open_with_pins.h"

namespace quorin::store {

// None unless the value holds two "|", the scope is "*" or "." and at least
// one more character, and the program is not empty. The extension is
// lower-cased and cut to what follows its last "."; an empty name becomes
// the program's file stem (its file name when it has none).
std::optional<OpenWithPin> parse_open_with_pin(std::string_view value);

// A blank line, the comment and the lines; empty without pins.
std::string open_with_pin_section(const std::vector<OpenWithPin>& pins);

}  // namespace quorin::store
