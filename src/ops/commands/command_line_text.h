#pragma once

#include <string>

#include "ops/commands/command_context.h"

namespace quorin::ops {

// An invocation as one line for people to read: the program, then each
// argument behind the symbol for the unit separator (U+241F). Nothing is
// quoted and the working folder is left out; bytes that are not UTF-8
// become U+FFFD.
std::string command_line_text(const CommandInvocation& invocation);

}  // namespace quorin::ops
