#pragma once

// The one line per measured work that scripts/bench collects into its table:
//   BENCH <work> ours=<v> anchor=<v> ratio=<r> goal=<g> met=<yes|no>
// `anchor` is what `ours` is compared with (another tool's time on the same
// work, or the goal's own figure when there is nothing to run beside it);
// ratio = ours / anchor; `goal` states the target in one token.

#include <cstdio>
#include <string_view>

namespace quorin::bench {

enum class Goal : bool { AtMost, AtLeast };

// Goal on the figure itself: ours at most (or at least) `goal`, which is also
// the anchor.
inline void print_bench_line(std::string_view work, double ours, double goal, Goal kind = Goal::AtMost) {
  const bool met = kind == Goal::AtMost ? ours <= goal : ours >= goal;
  std::printf("BENCH %.*s ours=%.4g anchor=%.4g ratio=%.3f goal=ours%s%g met=%s\n", static_cast<int>(work.size()),
              work.data(), ours, goal, goal != 0 ? ours / goal : 0.0, kind == Goal::AtMost ? "<=" : ">=", goal,
              met ? "yes" : "no");
  std::fflush(stdout);
}

// Goal on the ratio to an anchor measured in the same run.
inline void print_bench_ratio_line(std::string_view work, double ours, double anchor, double goal_ratio,
                                   Goal kind = Goal::AtMost) {
  const double ratio = anchor != 0 ? ours / anchor : 0.0;
  const bool met = anchor != 0 && (kind == Goal::AtMost ? ratio <= goal_ratio : ratio >= goal_ratio);
  std::printf("BENCH %.*s ours=%.4g anchor=%.4g ratio=%.3f goal=ratio%s%g met=%s\n", static_cast<int>(work.size()),
              work.data(), ours, anchor, ratio, kind == Goal::AtMost ? "<=" : ">=", goal_ratio, met ? "yes" : "no");
  std::fflush(stdout);
}

}  // namespace quorin::bench
