#pragma once

#include <optional>

#include "base/regex_set.h"
#include "ops/commands/command_context.h"
#include "store/commands/custom_command.h"

namespace quorin::ops {

// The command's "match" patterns as one matcher (name globs, anchored at
// both ends); none when it has no usable pattern.
std::optional<base::RegexSet> compile_command_match(const store::CustomCommand& command);

// Whether the right-click menu offers the command: enabled, with a label
// and a program; flagged for empty space, or for the kinds of the selected
// items; every item (and the menu's folder) a real location; every item's
// name matching the patterns (`match` is the command's compiled patterns);
// and a value for every placeholder it uses.
bool command_visible(const store::CustomCommand& command, const CommandContext& context,
                     const base::RegexSet* match);
// The same, compiling the patterns for this one test.
bool command_visible(const store::CustomCommand& command, const CommandContext& context);

}  // namespace quorin::ops
