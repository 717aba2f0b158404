/*
 * Finds which "%" placeholders a command's texts use, so that a caller can tell which values the
 * command needs. The text queries share one scanner that walks the pairs, and the command queries
 * apply them to the program and then to the arguments.
 */
#include "ops/commands/command_placeholders.h"

namespace quorin::ops {

namespace {

// Calls `seen` with the character after each "%" pair, in order.
template <class Seen>
void each_placeholder(std::string_view text, Seen&& seen) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%') continue;
    seen(text[i + 1]);
    // Steps over the second character too, so "%%N" reports "%" and leaves "N" as plain text.
    ++i;
  }
}

}  // namespace

bool is_placeholder_letter(char c) {
  switch (c) {
    case '1':
    case '*':
    case 'D':
    case 'N':
    case 'E':
    case 'V':
    case 'W': return true;
    default: return false;
  }
}

// Flags are only ever switched on, so texts can be merged in any order.
PlaceholderUse& PlaceholderUse::operator|=(const PlaceholderUse& other) {
  item = item || other.item;
  folder = folder || other.folder;
  working = working || other.working;
  return *this;
}

PlaceholderUse command_placeholders(std::string_view text) {
  PlaceholderUse use;
  each_placeholder(text, [&](char c) {
    switch (c) {
      case '*':
      case '1':
      case 'D':
      case 'E':
      case 'N': use.item = true; break;
      case 'V': use.folder = true; break;
      case 'W': use.working = true; break;
      default: break;
    }
  });
  return use;
}

PlaceholderUse command_placeholders(const store::CustomCommand& command) {
  PlaceholderUse use = command_placeholders(command.exec);
  for (const std::string& arg : command.args) use |= command_placeholders(arg);
  return use;
}

// `c` is not checked against the placeholder letters, so '%' asks for a "%%" pair.
bool text_uses_placeholder(std::string_view text, char c) {
  bool found = false;
  each_placeholder(text, [&](char after) { found = found || after == c; });
  return found;
}

bool uses_placeholder(const store::CustomCommand& command, char c) {
  if (text_uses_placeholder(command.exec, c)) return true;
  for (const std::string& arg : command.args) {
    if (text_uses_placeholder(arg, c)) return true;
  }
  return false;
}

}  // namespace quorin::ops
