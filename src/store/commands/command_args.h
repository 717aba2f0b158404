#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::store {

// Argument templates as one line and back. An argument that is empty or
// holds white space or a double quote is written in double quotes, with each
// double quote doubled; the arguments are separated by one blank. Splitting
// reads that back: white space outside quotes separates, a double quote
// starts or ends quoting, two of them inside quotes stand for one, and "" is
// an empty argument. A backslash is an ordinary character.
std::string join_command_args(std::span<const std::string> args);
std::vector<std::string> split_command_args(std::string_view text);

}  // namespace quorin::store
