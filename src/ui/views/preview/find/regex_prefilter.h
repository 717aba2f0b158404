#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <re2/filtered_re2.h>
#include <re2/re2.h>

namespace quorin::ui {

// The literal pieces an expression cannot match without ("quagga" in
// "Quagga[0-9]+"), looked for in a line before the expression runs: over a
// long text most lines hold none of them, and a plain byte search is far
// cheaper than running the expression on each.
class RegexPrefilter {
 public:
  // `filter` rules out every line that holds none of `atoms`.
  RegexPrefilter(re2::FilteredRE2 filter, std::vector<std::string> atoms);

  // False only when the line cannot match. Lines with characters beyond
  // ASCII always may: their case folding is not the pieces' byte folding.
  bool may_match(std::string_view line) const;

  // The first of `lines` from `from` that may match; `lines.size()` when
  // none.
  std::size_t next_line(std::span<const std::string> lines, std::size_t from) const;

 private:
  re2::FilteredRE2 filter_;
  std::vector<std::string> atoms_;  // lower-case ASCII
};

// None when the expression has no piece to look for, one beyond ASCII, or
// can match a line holding none of them.
std::shared_ptr<const RegexPrefilter> build_regex_prefilter(const std::string& expression,
                                                            const re2::RE2::Options& options);

}  // namespace quorin::ui
