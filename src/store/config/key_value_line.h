#pragma once

#include <string>
#include <string_view>

namespace quorin::store {

// The byte order mark a store file may begin with; readers skip it.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Appends "key = value" and a line end.
inline void append_key_value_line(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += " = ";
  out += value;
  out += '\n';
}

// A flag as the store files write it: "1" or "0".
constexpr std::string_view flag_word(bool on) { return on ? "1" : "0"; }

}  // namespace quorin::store
