#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ops/commands/command_context.h"
#include "store/commands/custom_command.h"

namespace quorin::ops {

// What the placeholders of one invocation stand for.
struct InvocationValues {
  std::span<const std::string> items{};       // the invocation's items
  std::optional<std::string_view> folder{};   // "%V"
  std::optional<std::string_view> working{};  // "%W"
};

// One expansion: "%1" the first item, "%*" the given item, "%D" the first
// item's folder, "%N" its name without extension, "%E" its extension, "%V"
// the menu's folder, "%W" the working folder, "%%" one "%". A placeholder
// without a value gives nothing; any other "%x", and a "%" at the end, stay.
// A "%N" or "%E" that begins the text and starts with "-" is written
// "./-…" so that the program never reads the name as an option.
std::string expand_template(std::string_view text, const InvocationValues& values,
                            std::optional<std::string_view> item);

// One text, or one per item when the template holds "%*" (none without
// items).
std::vector<std::string> expand_argument(std::string_view text, const InvocationValues& values);

// The process for all items, or with `per_item` for the item at `index`
// alone (none when the index is past the end). The working folder is the
// menu's folder, else the folder of the first item. A value is always one
// whole argument, never pasted into shell code: in the script of a shell's
// "-c" (shell_script_call.h) each placeholder refers to a positional
// parameter ("$1", fish's "$argv[1]"), and the values follow the shell's
// other arguments, behind a $0 when the command gives none.
CommandInvocation build_command_invocation(const store::CustomCommand& command, const CommandContext& context,
                                           bool per_item, std::size_t index);

// One invocation with every item, or with `each` one per item (none without
// items).
std::vector<CommandInvocation> command_invocations(const store::CustomCommand& command,
                                                   const CommandContext& context);

}  // namespace quorin::ops
