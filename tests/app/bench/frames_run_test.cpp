// A whole frames benchmark: the program measures its frames, quits by
// itself and writes the report.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::read_file;
using quorin::testing::TempDir;

// Starts the program and waits up to 120 seconds for it to end. A run that hangs is killed and
// recorded as a failure, yet its result is still collected and returned for the caller's messages.
quorin::testing::ProgramResult run_until_exit(const std::vector<std::string>& args, const std::string& home,
                                              const std::vector<std::string>& env) {
  auto running = quorin::testing::start_program(QUORIN_BINARY, args, home, env);
  if (!quorin::testing::exited_within(running, std::chrono::seconds(120))) {
    quorin::testing::kill_program(running);
    // ADD_FAILURE lets the function go on to its return value; the fatal ASSERT macros can only be
    // used in functions returning void.
    ADD_FAILURE() << "the benchmark did not end by itself";
  }
  return quorin::testing::finish_program(running);
}

TEST(FramesBenchmarkRun, TenFramesOfTheTextPreviewScenarioEndTheRunWithTheirReport) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display";
  TempDir home;
  // TMPDIR points here, so the scenario's log lands inside the test's own folder, where the last
  // check looks for it.
  home.mkdir("tmp");
  std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  env.push_back("TMPDIR=" + (home.path() / "tmp").string());
  // Both output names are relative and are read back from the home folder below, so the program
  // has to run with that as its working folder.
  const std::vector<std::string> args{"--bench-frames=10", "--scenario=text-preview", "--bench-out=report.json",
                                      "--bench-gaps-out=gaps.json"};
  auto run = run_until_exit(args, home.path().string(), env);
  // Only a run that missed the display is repeated, at most three times, so four runs in all; any
  // other result goes on to the status check as it is.
  for (int retry = 0; retry < 3 && quorin::testing::missed_the_display(run); ++retry) {
    run = run_until_exit(args, home.path().string(), env);
  }
  // Fatal, because after a failed run there may be no report to parse.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("[bench] frame profiler armed: target_frames=10\n"), std::string::npos) << run.err;

  const auto report = nlohmann::json::parse(read_file(home.path() / "report.json"));
  EXPECT_EQ(report["scenario"], "text-preview");
  EXPECT_EQ(report["frames"], 10);
  // A column holds one value per frame, so its length must match the frame count of 10.
  for (const char* column : {"total_ms", "collect_ms", "prepare_ms", "render_ms", "present_ms"}) {
    EXPECT_EQ(report[column].size(), report["frames"].get<std::size_t>()) << column;
  }
  EXPECT_EQ(report["metadata"]["profile"], "release");
  EXPECT_TRUE(report["stats"].contains("frame_p99"));
  // The report holds its members and no others, in their order; the gaps
  // between frame starts are in their own file.
  const auto ordered = nlohmann::ordered_json::parse(read_file(home.path() / "report.json"));
  // Relies on ordered_json keeping members in the order the file has them; the plain json type
  // sorts its keys and would hide a changed order.
  const auto names = [](const nlohmann::ordered_json& object) {
    std::vector<std::string> out;
    for (const auto& [name, value] : object.items()) out.push_back(name);
    return out;
  };
  EXPECT_EQ(names(ordered), (std::vector<std::string>{"scenario", "frames", "metadata", "total_ms", "collect_ms",
                                                      "prepare_ms", "render_ms", "present_ms", "stats"}));
  EXPECT_EQ(names(ordered["stats"]),
            (std::vector<std::string>{"frame_p50", "frame_p99", "frame_max", "stutter_count"}));
  const auto gaps = nlohmann::json::parse(read_file(home.path() / "gaps.json"));
  // Ten frames give ten gaps, not nine: the first frame has an entry too, although no frame comes
  // before it.
  EXPECT_EQ(gaps["gap_ms"].size(), 10U);
  EXPECT_TRUE(gaps.contains("frame_gap_max"));
  // The scenario's log was made in the user's private temporary folder.
  const auto uid = std::to_string(::geteuid());
  // The folder's name carries the effective user id, for example quorin-1000 for id 1000.
  EXPECT_TRUE(std::filesystem::is_regular_file(home.path() / "tmp" / ("quorin-" + uid) / "quorin-bench/text-preview.log"));
}

}  // namespace
}  // namespace quorin::app
