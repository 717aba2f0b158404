/*
 * Copies the text in one pass from left to right, swapping known {name} marks for their values.
 * Values go straight to the result and are never scanned.
 */
#include "i18n/placeholders.h"

#include <algorithm>

namespace quorin::i18n {

std::string format_placeholders(std::string_view text, std::span<const Placeholder> pairs) {
  std::string result;
  result.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    std::size_t open = text.find('{', pos);
    if (open == std::string_view::npos) {
      result.append(text.substr(pos));
      return result;
    }
    result.append(text.substr(pos, open - pos));
    std::size_t close = text.find('}', open + 1);
    // Only this brace is copied, and the scan resumes right behind it.
    if (close == std::string_view::npos) {
      result.push_back('{');
      pos = open + 1;
      continue;
    }
    // The name runs to the first "}", so "{a{n}" asks for "a{n" and its inner {n} is not replaced.
    std::string_view name = text.substr(open + 1, close - open - 1);
    // With duplicate names the first pair wins.
    auto match = std::find_if(pairs.begin(), pairs.end(), [&](const Placeholder& p) { return p.name == name; });
    if (match != pairs.end()) {
      result.append(match->value);
    } else {
      // The unknown mark is copied with both braces.
      result.append(text.substr(open, close - open + 1));
    }
    pos = close + 1;
  }
}

std::string format_placeholders(std::string_view text, std::initializer_list<Placeholder> pairs) {
  return format_placeholders(text, std::span<const Placeholder>(pairs.begin(), pairs.size()));
}

std::string fill_placeholder(std::string_view text, std::string_view name, std::string_view value) {
  return format_placeholders(text, {{name, value}});
}

}  // namespace quorin::i18n
