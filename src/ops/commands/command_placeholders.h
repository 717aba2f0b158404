#pragma once

#include <string_view>

#include "store/commands/custom_command.h"

namespace quorin::ops {

// Which placeholders a text uses.
struct PlaceholderUse {
  bool item = false;     // "%*", "%1", "%D", "%E" or "%N"
  bool folder = false;   // "%V"
  bool working = false;  // "%W"
  PlaceholderUse& operator|=(const PlaceholderUse& other);
  bool operator==(const PlaceholderUse&) const = default;
};

// Whether "%" followed by `c` is a placeholder: "1", "*", "D", "N", "E",
// "V" or "W".
bool is_placeholder_letter(char c);

// Scans from the start, taking a "%" together with the character after it
// (so "%%" is skipped as a whole); a "%" at the very end counts for nothing.
PlaceholderUse command_placeholders(std::string_view text);
// The same over the program and every argument template.
PlaceholderUse command_placeholders(const store::CustomCommand& command);

// Whether the program or an argument template holds "%" followed by `c`.
bool uses_placeholder(const store::CustomCommand& command, char c);
bool text_uses_placeholder(std::string_view text, char c);

}  // namespace quorin::ops
