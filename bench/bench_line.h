#pragma once

// The one line per measured work that scripts/bench collects into its table:
//   BENCH <work> ours=<v> anchor=<v> ratio=<r> goal=<g> met=<yes|no|no_run>
// `anchor` is what `ours` is compared with (another tool's time on the same
// work, or the goal's own figure when there is nothing to run beside it);
// ratio = ours / anchor; `goal` states the target in one token.

#include <cstdio>
#include <string>
#include <string_view>

namespace quorin::bench {

enum class Goal : bool { AtMost, AtLeast };

// The goal token: `ours<=16`, `ratio>=0.333333`, …
inline std::string goal_token(std::string_view subject, double goal, Goal kind) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*s%s%g", static_cast<int>(subject.size()), subject.data(),
                kind == Goal::AtMost ? "<=" : ">=", goal);
  return text;
}

inline bool goal_met(double figure, double goal, Goal kind) {
  return kind == Goal::AtMost ? figure <= goal : figure >= goal;
}

// Goal on the figure itself: ours at most (or at least) `goal`, which is also
// the anchor.
inline void print_bench_line(std::string_view work, double ours, double goal, Goal kind = Goal::AtMost) {
  std::printf("BENCH %.*s ours=%.4g anchor=%.4g ratio=%.3f goal=%s met=%s\n", static_cast<int>(work.size()),
              work.data(), ours, goal, goal != 0 ? ours / goal : 0.0, goal_token("ours", goal, kind).c_str(),
              goal_met(ours, goal, kind) ? "yes" : "no");
  std::fflush(stdout);
}

// Goal on the ratio to an anchor measured in the same run.
inline void print_bench_ratio_line(std::string_view work, double ours, double anchor, double goal_ratio,
                                   Goal kind = Goal::AtMost) {
  const double ratio = anchor != 0 ? ours / anchor : 0.0;
  const bool met = anchor != 0 && goal_met(ratio, goal_ratio, kind);
  std::printf("BENCH %.*s ours=%.4g anchor=%.4g ratio=%.3f goal=%s met=%s\n", static_cast<int>(work.size()),
              work.data(), ours, anchor, ratio, goal_token("ratio", goal_ratio, kind).c_str(), met ? "yes" : "no");
  std::fflush(stdout);
}

// A work whose measurement never finished (skipped with an error, or filtered
// out): the table shows it instead of leaving it out.
inline void print_bench_no_run(std::string_view work, std::string_view goal) {
  std::printf("BENCH %.*s ours=- anchor=- ratio=- goal=%.*s met=no_run\n", static_cast<int>(work.size()), work.data(),
              static_cast<int>(goal.size()), goal.data());
  std::fflush(stdout);
}

}  // namespace quorin::bench
