#include "base/regex_set.h"

#include <utility>

#include <re2/re2.h>
#include <re2/set.h>

namespace quorin::base {

struct RegexSet::Impl {
  explicit Impl(const RE2::Options& options, RE2::Anchor anchor) : set(options, anchor) {}
  RE2::Set set;
};

namespace {

RE2::Options re2_options(const RegexSetOptions& options) {
  RE2::Options out;
  out.set_case_sensitive(options.case_sensitive);
  // A bad user pattern is an expected input, not something for the console.
  out.set_log_errors(false);
  return out;
}

}  // namespace

std::optional<RegexSet> RegexSet::build(std::span<const std::string> patterns, RegexSetOptions options) {
  const RE2::Options re2_opts = re2_options(options);
  auto impl = std::make_unique<Impl>(re2_opts, options.anchor_both_ends ? RE2::ANCHOR_BOTH : RE2::UNANCHORED);
  std::size_t kept = 0;
  for (const std::string& pattern : patterns) {
    // Checking each pattern alone first keeps a pattern that parses but fails
    // to compile (too large, say) from taking the whole set down.
    RE2 alone(pattern, re2_opts);
    if (!alone.ok()) {
      continue;
    }
    if (impl->set.Add(pattern, nullptr) >= 0) {
      ++kept;
    }
  }
  if (kept == 0 || !impl->set.Compile()) {
    return std::nullopt;
  }
  return RegexSet(std::move(impl), kept);
}

RegexSet::RegexSet(std::unique_ptr<Impl> impl, std::size_t size) : impl_(std::move(impl)), size_(size) {}
RegexSet::RegexSet(RegexSet&&) noexcept = default;
RegexSet& RegexSet::operator=(RegexSet&&) noexcept = default;
RegexSet::~RegexSet() = default;

bool RegexSet::matches(std::string_view name) const {
  return impl_->set.Match(re2::StringPiece(name.data(), name.size()), nullptr);
}

}  // namespace quorin::base
