/*
 * Builds the start-up report and delivers a finished benchmark report to a file or else to a
 * stream.
 */
#include "app/bench_report.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace quorin::app {

namespace {

bool write_whole_file(const std::filesystem::path& file, const std::string& content) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  if (!stream) return false;
  stream.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still seen
  // by the check.
  stream.close();
  return !stream.fail();
}

}  // namespace

std::string startup_report(std::span<const StartupTrace::Step> steps) {
  // Step times count from the trace start, so the last one is the total: steps at 3 and 10 ms give
  // 10, not 13.
  const double total = steps.empty() ? 0.0 : steps.back().ms;
  std::string json = fmt::format("{{\"total_ms\":{:.3f},\"steps\":[", total);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The labels are the program's own fixed texts: copied as they are.
    fmt::format_to(std::back_inserter(json), "{}{{\"label\":\"{}\",\"t_ms\":{:.3f}}}", i == 0 ? "" : ",",
                   steps[i].label, steps[i].ms);
  }
  json += "]}";
  return json;
}

void emit_bench_report(const std::string& report, const std::optional<std::filesystem::path>& out,
                       std::FILE* fallback) {
  if (out && write_whole_file(*out, report)) return;
  std::fputs(report.c_str(), fallback);
  std::fputc('\n', fallback);
  std::fflush(fallback);
}

}  // namespace quorin::app
