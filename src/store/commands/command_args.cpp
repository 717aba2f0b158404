/*
 * Turns arguments into one line of text and parses such a line back. Joining adds quotes only
 * where the splitter would otherwise lose or divide an argument; splitting is a single pass that
 * tracks the argument being built and whether quotes are open. Both sides ask
 * base::is_white_space, so they agree on what separates.
 */
#include "store/commands/command_args.h"

#include <optional>

#include "base/text.h"
#include "base/utf8_iter.h"

namespace quorin::store {

namespace {

bool needs_quotes(std::string_view arg) {
  if (arg.empty()) return true;
  for (std::size_t pos = 0; pos < arg.size();) {
    const char32_t c = base::next_code_point(arg, pos);
    if (c == U'"' || base::is_white_space(c)) return true;
  }
  return false;
}

}  // namespace

std::string join_command_args(std::span<const std::string> args) {
  std::string text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ' ';
    const std::string& arg = args[i];
    if (!needs_quotes(arg)) {
      text += arg;
      continue;
    }
    text += '"';
    for (const char c : arg) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

std::vector<std::string> split_command_args(std::string_view text) {
  std::vector<std::string> args;
  std::optional<std::string> current;  // set once the argument has a character or a quote
  bool quoted = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = base::next_code_point(text, pos);
    if (c == U'"') {
      // `current` is set here, because the quote that turned `quoted` on also created it. Example:
      // "b ""c""" reads as b "c".
      if (quoted && pos < text.size() && text[pos] == '"') {
        current->push_back('"');  // a doubled quote inside quotes
        ++pos;
      } else {
        quoted = !quoted;
        if (!current) current.emplace();
      }
    } else if (!quoted && base::is_white_space(c)) {
      if (current) args.push_back(std::move(*current));
      current.reset();
    } else {
      if (!current) current.emplace();
      current->append(text.substr(start, pos - start));
    }
  }
  // A quote left open is no error: the rest of the text, white space included, becomes the last
  // argument.
  if (current) args.push_back(std::move(*current));
  return args;
}

}  // namespace quorin::store
