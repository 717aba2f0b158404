#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "app/startup_trace.h"

namespace quorin::app {

// The start-up benchmark's report: compact JSON with the time of the last
// step as the total and every step with its time since the trace start.
std::string startup_report(std::span<const StartupTrace::Step> steps);

// A benchmark report goes into the file given with "--bench-out=" as its
// whole content; without one, or when that file cannot be written, it is
// printed with a line feed to `fallback` (standard output).
void emit_bench_report(const std::string& report, const std::optional<std::filesystem::path>& out,
                       std::FILE* fallback = stdout);

}  // namespace quorin::app
