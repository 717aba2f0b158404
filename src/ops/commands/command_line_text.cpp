/*
 * Builds display text by converting the program and each argument to UTF-8 separately; without
 * arguments the program stands alone, with no separator.
 */
#include "ops/commands/command_line_text.h"

#include "base/utf8.h"

namespace quorin::ops {

std::string command_line_text(const CommandInvocation& invocation) {
  constexpr std::string_view kSeparator = "\u241F";
  std::string text = base::utf8_lossy(invocation.program);
  for (const std::string& arg : invocation.arguments) {
    text += kSeparator;
    text += base::utf8_lossy(arg);
  }
  return text;
}

}  // namespace quorin::ops
