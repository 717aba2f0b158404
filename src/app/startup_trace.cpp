/*
 * Measures start-up marks against the trace's start and the mark before, prints each to stderr,
 * and keeps labelled steps for the benchmark.
 */
#include "app/startup_trace.h"

#include <cstdio>

#include <fmt/format.h>

namespace quorin::app {

namespace {
double ms_between(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}
}  // namespace

// Fixed widths line the columns up: 12.34 prints as 12.3, padded to seven characters.
std::string format_startup_mark(double t_ms, std::string_view label, double delta_ms) {
  // The committed-memory figure is not measured on this system.
  return fmt::format("[T+{:>7.1f} ms] {:<34}  (Δ {:>6.1f} ms)   提交 {:>7.1f} MB\n", t_ms, label, delta_ms, 0.0);
}

void startup_mark(StartupTrace& trace, std::string_view label, std::chrono::steady_clock::time_point now) {
  if (!trace.trace) return;
  const double t = ms_between(trace.start, now);
  const double delta = ms_between(trace.last_mark, now);
  // Each mark becomes the base of the next: marks at 12 and 20 ms show differences of 12 and 8.
  trace.last_mark = now;
  std::fputs(format_startup_mark(t, label, delta).c_str(), stderr);
  if (trace.bench) trace.steps.push_back({std::string(label), t});
}

}  // namespace quorin::app
