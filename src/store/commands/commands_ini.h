#pragma once

#include <string>
#include <string_view>

#include "store/commands/custom_command.h"

namespace quorin::store {

inline constexpr std::string_view kCommandsFileName = "commands.ini";

// The whole commands.ini text: four comment lines, then a block per group
// and a block per command, in menu order.
std::string format_commands_ini(const CustomCommandStore& store);

// Reads commands.ini. Never fails: a block without a label or without a
// usable "on", or with a line that is not UTF-8 text, costs only itself (a
// header that is not text opens no block), a command whose id a group or an
// earlier command already holds is dropped, and a command filed in a group
// that is not there moves to the top level. The next id is one above the
// largest number any kept id carries after its first character (the
// largest number there is stays as it is); a block with an empty id then
// gets a fresh one.
CustomCommandStore read_commands_ini(std::string_view text);

}  // namespace quorin::store
