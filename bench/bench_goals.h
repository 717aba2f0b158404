#pragma once

// A benchmark main that prints, beside Google Benchmark's own console table,
// one `BENCH` line (bench_line.h) per stated goal, from the finished runs.

#include <benchmark/benchmark.h>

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
};

class GoalReporter final : public benchmark::ConsoleReporter {
 public:
  explicit GoalReporter(std::vector<BenchGoal> goals) : goals_(std::move(goals)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      for (const BenchGoal& goal : goals_) {
        if (!matches(goal, run)) continue;
        const double ours = goal.counter.empty() ? run.GetAdjustedRealTime() : counter(run, goal.counter);
        if (goal.anchor_counter.empty()) {
          print_bench_line(goal.work, ours, goal.at_most);
        } else {
          print_bench_ratio_line(goal.work, ours, counter(run, goal.anchor_counter), goal.at_most);
        }
      }
    }
  }

 private:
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
};

inline int run_benchmarks_with_goals(int argc, char** argv, std::vector<BenchGoal> goals) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GoalReporter reporter(std::move(goals));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace quorin::bench
