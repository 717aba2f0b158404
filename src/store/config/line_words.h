#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace quorin::store {

// ASCII white space: blank, tab, line feed, vertical tab, form feed, return.
constexpr bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The words of a store line: split at runs of ASCII white space, none empty.
std::vector<std::string_view> line_words(std::string_view text);

// Splits once at the first `separator`: (before, after), or (text, none).
struct SplitOnce {
  std::string_view head;
  std::optional<std::string_view> rest;
};
SplitOnce split_once(std::string_view text, char separator);
// Splits once at the first ASCII white-space character.
SplitOnce split_at_blank(std::string_view text);

}  // namespace quorin::store
