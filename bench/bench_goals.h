#pragma once

// A benchmark main that prints, beside Google Benchmark's own console table,
// one `BENCH` line (bench_line.h) per stated goal, from the finished runs,
// and a `met=no_run` line for each goal whose run never reported (skipped
// with an error or filtered out), so no goal drops out of the table unseen.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench_line.h"

namespace quorin::bench {

struct BenchGoal {
  std::string work;       // the BENCH line's name
  std::string benchmark;  // "BM_Name" or "BM_Name/args" as registered
  double at_most = 0;     // in the benchmark's time unit, or the counter's, or a ratio
  std::string counter{};  // empty: the real time per iteration
  std::string anchor_counter{};  // set: the goal is on counter / anchor_counter
  std::string aggregate{};       // "median", … for repeated benchmarks; empty for plain runs
  double scale = 1;              // the figures are multiplied by it first (ms per 10,000 names → µs per name)
  double at_least = 0;           // set: the goal is this minimum (a throughput) and at_most is unused
};

class GoalReporter final : public benchmark::ConsoleReporter {
 public:
  explicit GoalReporter(std::vector<BenchGoal> goals)
      : ConsoleReporter(colour_on_terminal()), goals_(std::move(goals)), reported_(goals_.size(), false) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      for (std::size_t i = 0; i < goals_.size(); ++i) {
        const BenchGoal& goal = goals_[i];
        if (!matches(goal, run)) continue;
        reported_[i] = true;
        const double ours = goal.scale * (goal.counter.empty() ? run.GetAdjustedRealTime() : counter(run, goal.counter));
        if (goal.anchor_counter.empty()) {
          print_bench_line(goal.work, ours, target(goal), kind(goal));
        } else {
          print_bench_ratio_line(goal.work, ours, goal.scale * counter(run, goal.anchor_counter), target(goal),
                                 kind(goal));
        }
      }
    }
  }

  // After the runs: one `met=no_run` line per goal that no run reported.
  void report_missing() const {
    for (std::size_t i = 0; i < goals_.size(); ++i) {
      if (reported_[i]) continue;
      const BenchGoal& goal = goals_[i];
      print_bench_no_run(goal.work, goal_token(goal.anchor_counter.empty() ? "ours" : "ratio", target(goal), kind(goal)));
    }
  }

 private:
  // The library leaves a reporter given to it as it was made, colours and
  // all, whatever its flags say; and it ends a coloured row with the reset
  // code after the line feed, in front of the next line: a BENCH line that
  // begins so is lost to scripts/bench. Colour is for a terminal only.
  static OutputOptions colour_on_terminal() {
    return ::isatty(STDOUT_FILENO) != 0 && std::getenv("NO_COLOR") == nullptr ? OO_Defaults : OO_Tabular;
  }
  static Goal kind(const BenchGoal& goal) { return goal.at_least != 0 ? Goal::AtLeast : Goal::AtMost; }
  static double target(const BenchGoal& goal) { return goal.at_least != 0 ? goal.at_least : goal.at_most; }

  static bool matches(const BenchGoal& goal, const Run& run) {
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    const bool plain = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    return name == goal.benchmark && (goal.aggregate.empty() ? plain : run.aggregate_name == goal.aggregate);
  }

  static double counter(const Run& run, const std::string& name) {
    auto it = run.counters.find(name);
    return it == run.counters.end() ? 0.0 : it->second.value;
  }

  std::vector<BenchGoal> goals_;
  std::vector<bool> reported_;
};

inline int run_benchmarks_with_goals(int argc, char** argv, std::vector<BenchGoal> goals) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GoalReporter reporter(std::move(goals));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.report_missing();
  benchmark::Shutdown();
  return 0;
}

}  // namespace quorin::bench
