#include <cstdlib>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"

namespace quorin::app {
namespace {

using quorin::testing::ProgramResult;
using quorin::testing::TempDir;

// The marks of a first window opened on a folder of three entries, from
// `main` to the first presented frame, in the order they are made.
const std::vector<std::string> kFirstWindowMarks = {
    "main: enter",
    "main: EventLoop::new",
    "main: App::new",
    "resumed: enter",
    "resumed: window created",
    "resumed: gpu warmup joined",
    "resumed: wgpu surface+device",
    "resumed: UiState built (3 entries)",
    "resumed: done",
    "rect_renderer: build start",
    "rect_renderer: build done",
    "glyph_renderer: build start",
    "glyph_renderer: build done",
    "color_glyph_renderer: build start",
    "color_glyph_renderer: build done",
    "icon_renderer: build start",
    "icon_renderer: build done",
    "first frame presented",
};

void make_home(const TempDir& home) {
  home.write("dir/a.txt", "a");
  home.write("dir/b.txt", "b");
  home.mkdir("dir/sub");
}

using quorin::testing::home_env;

// The labels of the trace lines on standard error, each line checked for
// the trace layout on the way.
std::vector<std::string> traced_labels(const std::string& err) {
  static const std::regex line(R"(^\[T\+ *\d+\.\d ms\] (.{34,}?) *  \(Δ +-?\d+\.\d ms\)   提交     0\.0 MB$)");
  std::vector<std::string> labels;
  std::istringstream in(err);
  for (std::string text; std::getline(in, text);) {
    if (!text.starts_with("[T+")) continue;
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, line)) << text;
    if (m.empty()) continue;
    std::string label = m[1].str();
    label.erase(label.find_last_not_of(' ') + 1);
    labels.push_back(label);
  }
  return labels;
}

// The window waits a moment for its folder's listing and otherwise starts
// with the tab loading: on a busy machine even three entries can take
// longer, and the mark then counts none. Either count is the window's
// start; any other difference is not.
std::vector<std::string> listing_landed_or_pending(std::vector<std::string> labels) {
  for (std::string& label : labels) {
    if (label == "resumed: UiState built (0 entries)") label = "resumed: UiState built (3 entries)";
  }
  return labels;
}

ProgramResult run_with_retries(const std::function<ProgramResult()>& run) {
  ProgramResult result = run();
  for (int retry = 0; retry < 3 && quorin::testing::missed_the_display(result); ++retry) result = run();
  return result;
}

TEST(StartupTraceRun, TraceShowsEveryMarkOfTheFirstWindowInOrder) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  make_home(home);
  auto result = run_with_retries([&] {
    auto running = quorin::testing::start_program(QUORIN_BINARY, {"--trace-startup", "--open-window=dir"},
                                                  home.path().string(), home_env(home));
    auto closed = quorin::testing::close_program_window(running);
    EXPECT_TRUE(closed.ended) << closed.result.err;
    return closed.result;
  });
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(listing_landed_or_pending(traced_labels(result.err)), kFirstWindowMarks) << result.err;
}

// The start-up benchmark traces the same marks, ends on its own and prints
// its report, whose steps are the traced marks with their times.
TEST(StartupTraceRun, BenchReportListsTheTracedMarks) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  make_home(home);
  auto result = run_with_retries([&] {
    return quorin::testing::run_program(QUORIN_BINARY, {"--bench-startup", "--open-window=dir"},
                                        home.path().string(), home_env(home));
  });
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> expected = kFirstWindowMarks;
  expected.push_back("bench: ready frame presented");
  EXPECT_EQ(listing_landed_or_pending(traced_labels(result.err)), expected) << result.err;

  // One compact object and a line feed; every figure with three decimals.
  ASSERT_TRUE(result.out.ends_with("}\n")) << result.out;
  const std::string tokens = std::regex_replace(result.out, std::regex(R"("label":"[^"]*")"), R"("label":"")");
  EXPECT_EQ(tokens.find_first_of(" \t\r"), std::string::npos) << result.out;
  EXPECT_TRUE(std::regex_search(result.out, std::regex(R"(^\{"total_ms":\d+\.\d{3},"steps":\[\{"label":)")))
      << result.out;
  EXPECT_FALSE(std::regex_search(result.out, std::regex(R"("t_ms":(\d+|\d+\.\d{0,2}|\d+\.\d{4,})[,}])")))
      << result.out;
  const auto report = nlohmann::json::parse(result.out);
  std::vector<std::string> labels;
  double previous = 0.0;
  for (const auto& step : report.at("steps")) {
    labels.push_back(step.at("label").get<std::string>());
    const double t = step.at("t_ms").get<double>();
    EXPECT_GE(t, previous);
    previous = t;
  }
  EXPECT_EQ(listing_landed_or_pending(labels), expected);
  EXPECT_DOUBLE_EQ(report.at("total_ms").get<double>(), report.at("steps").back().at("t_ms").get<double>());
}

}  // namespace
}  // namespace quorin::app
