/*
 * Checks the start-up report's JSON and where a finished report is delivered. Delivery is observed
 * through a temporary stream that stands in for the fallback, so a test can tell a report written
 * to its file from one sent to the stream.
 */
#include "app/bench_report.h"

#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::TempDir;

// The total is the last step's time, not a sum: 80.12345 becomes 80.123. Without steps it is zero.
TEST(StartupReport, StepsInOrderWithThreeDecimals) {
  const std::vector<StartupTrace::Step> steps = {{"main: enter", 0.0416}, {"resumed: done", 12.5},
                                                 {"bench: ready frame presented", 80.12345}};
  EXPECT_EQ(startup_report(steps),
            "{\"total_ms\":80.123,\"steps\":[{\"label\":\"main: enter\",\"t_ms\":0.042},"
            "{\"label\":\"resumed: done\",\"t_ms\":12.500},"
            "{\"label\":\"bench: ready frame presented\",\"t_ms\":80.123}]}");
  EXPECT_EQ(startup_report({}), "{\"total_ms\":0.000,\"steps\":[]}");
}

std::string captured(std::FILE* file) {
  std::rewind(file);
  std::string text;
  // An int holds each result so that EOF stays distinct from a 0xFF byte.
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  std::fseek(file, 0, SEEK_END);  // later writes append
  return text;
}

// The report file gets the report alone; without a file, or when it cannot
// be written, the report and a line feed go to the fallback stream.
TEST(StartupReport, GoesToTheFileElseToTheFallbackStream) {
  TempDir dir;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> fallback(std::tmpfile(), &std::fclose);
  ASSERT_NE(fallback, nullptr);

  // The old text is longer than the new report, so leftovers would show if the file were not cut
  // short.
  const auto file = dir.write("report.json", "an older, longer report");
  emit_bench_report("{\"a\":1}", file, fallback.get());
  EXPECT_EQ(read_file(file), "{\"a\":1}");
  EXPECT_EQ(captured(fallback.get()), "");

  emit_bench_report("{\"b\":2}", dir.path() / "missing/report.json", fallback.get());
  emit_bench_report("{\"c\":3}", std::nullopt, fallback.get());
  // The stream is read from its start, so this also proves the order of both reports.
  EXPECT_EQ(captured(fallback.get()), "{\"b\":2}\n{\"c\":3}\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

}  // namespace
}  // namespace quorin::app
