#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quorin::i18n {

// One {name} and the text that replaces it.
struct Placeholder {
  std::string_view name;
  std::string_view value;
};

// Replaces every {name} of the text by the value of the first pair with that
// name. This is plain substitution: texts may come from user-edited language
// files, so they are never used as format strings. An unknown name, a lone
// "{" and a "{" without a later "}" stay as written; names are not trimmed,
// braces do not nest, and a value is not expanded again.
std::string format_placeholders(std::string_view text, std::span<const Placeholder> pairs);
std::string format_placeholders(std::string_view text, std::initializer_list<Placeholder> pairs);

// format_placeholders with exactly one pair.
std::string fill_placeholder(std::string_view text, std::string_view name, std::string_view value);

}  // namespace quorin::i18n
