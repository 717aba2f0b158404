/*
 * Turns the bar's query and results into the count to show and a code for why that count may fall
 * short. Both functions only read the state, and both treat an empty query as nothing to report.
 */
#include "ui/views/preview/find/find_bar_state.h"

namespace quorin::ui {

FindCount find_count(const FindBarState& bar, bool content_incomplete) {
  if (bar.query.text.empty()) return {};
  const FindResults& r = bar.results;
  // A query without a matcher is reported as invalid.
  if (r.matcher.kind == FindMatcher::Kind::None) return FindCount{.kind = FindCount::Kind::Invalid, .number = {}, .plus = false};
  const std::size_t n = match_count(r);
  const bool plus = n >= kFindMatchCap || content_incomplete;
  if (n > 0) {
    // current is 0-based: 2 of 12 matches reads \"3/12\".
    return FindCount{.kind = FindCount::Kind::Number,
                     .number = std::to_string(r.current + 1) + "/" + std::to_string(n),
                     .plus = plus};
  }
  // Unsearched content may still hold a match, so this shows 0 with a plus, not \"no results\".
  if (plus) return FindCount{.kind = FindCount::Kind::Number, .number = "0", .plus = true};
  return FindCount{.kind = FindCount::Kind::NoResults, .number = {}, .plus = false};
}

std::optional<std::uint8_t> find_count_reason(const FindBarState& bar, bool load_limited, bool loading) {
  if (bar.query.text.empty() || bar.results.matcher.kind == FindMatcher::Kind::None) return std::nullopt;
  // The first reason that holds wins: match cap, then load limit, then loading.
  if (match_count(bar.results) >= kFindMatchCap) return 2;
  if (load_limited) return 1;
  if (loading) return 0;
  return std::nullopt;
}

}  // namespace quorin::ui
