#pragma once

#include <string_view>
#include <vector>

namespace quorin::store {

// One "key = value" line of a store file, split at its first "=", both
// sides trimmed.
struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// The key lines of a text split at line feeds: byte-order marks at the start
// of a line are dropped and the line trimmed; empty lines, lines beginning
// with "#" and lines without "=" are skipped.
std::vector<KeyLine> key_lines(std::string_view text);

}  // namespace quorin::store
