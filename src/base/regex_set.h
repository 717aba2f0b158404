#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace quorin::base {

// How a RegexSet matches a name: anchored at both ends (the whole name must
// match) or anywhere in it, and with or without regard to letter case.
struct RegexSetOptions {
  bool anchor_both_ends = true;
  bool case_sensitive = true;
};

// One matcher built once from several regular-expression texts (RE2 syntax):
// a name matches when any of the texts matches it. Patterns are matched in
// linear time, so user-typed rules applied to every listed name cannot blow
// up. Immutable once built; safe to share between threads.
class RegexSet {
 public:
  // Compiles every pattern that compiles on its own and skips the rest, so one
  // broken rule never disables the others. None when no pattern is usable.
  static std::optional<RegexSet> build(std::span<const std::string> patterns, RegexSetOptions options = {});

  RegexSet(RegexSet&&) noexcept;
  RegexSet& operator=(RegexSet&&) noexcept;
  ~RegexSet();

  bool matches(std::string_view name) const;
  // How many of the given patterns were compiled into the set.
  std::size_t size() const { return size_; }

 private:
  struct Impl;
  RegexSet(std::unique_ptr<Impl> impl, std::size_t size);
  std::unique_ptr<Impl> impl_;
  std::size_t size_ = 0;
};

}  // namespace quorin::base
