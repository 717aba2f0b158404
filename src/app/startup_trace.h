#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace quorin::app {

// The start-up trace of "--trace-startup" and the step list of the start-up
// benchmark.
struct StartupTrace {
  struct Step {
    std::string label;
    double ms = 0.0;
  };

  bool trace = false;
  bool bench = false;
  std::chrono::steady_clock::time_point start;
  std::chrono::steady_clock::time_point last_mark;
  std::vector<Step> steps;

  StartupTrace(bool trace_on, bool bench_on,
               std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now())
      : trace(trace_on), bench(bench_on), start(at), last_mark(at) {}
};

// The trace line of one mark: times since start and since the last mark.
std::string format_startup_mark(double t_ms, std::string_view label, double delta_ms);

// Prints the mark (when tracing) and keeps the step (when benchmarking).
void startup_mark(StartupTrace& trace, std::string_view label,
                  std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

}  // namespace quorin::app
