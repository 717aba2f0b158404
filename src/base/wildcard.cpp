/*
 * Builds regular expressions from wildcard patterns and hands the whole list to one RegexSet.
 * Literal characters are collected in a run and quoted together when a wildcard or the end is
 * reached.
 */
#include "base/wildcard.h"

#include <vector>

#include <re2/re2.h>

namespace quorin::base {

std::string wildcard_to_regex(std::string_view pattern) {
  std::string out = "^";
  std::string literal;
  // Must run before an operator is appended, or the text would land after it: "a.*" becomes
  // "^a\..*$".
  const auto flush = [&] {
    if (!literal.empty()) {
      out += RE2::QuoteMeta(literal);
      literal.clear();
    }
  };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '*') {
      flush();
      out += ".*";
    } else if (c == '?') {
      flush();
      out += '.';
    } else if (c == '\\' && i + 1 < pattern.size()) {
      literal += pattern[++i];
    } else {
      literal += c;
    }
  }
  flush();
  out += '$';
  return out;
}

std::optional<RegexSet> compile_name_patterns(std::span<const std::string> patterns, RegexSetOptions options) {
  std::vector<std::string> regexes;
  regexes.reserve(patterns.size());
  for (const std::string& p : patterns) {
    regexes.push_back(wildcard_to_regex(p));
  }
  return RegexSet::build(regexes, options);
}

}  // namespace quorin::base
