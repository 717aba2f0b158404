#include <cstdlib>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_window_close.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;

quorin::testing::ProgramResult run_toggling_and_close(const TempDir& home) {
  const std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {"--stress-toggle-ms=1", (home.path() / "d").string()},
                                                home.path().string(), env);
  auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  return result;
}

// The running program arms the thread once its window is up, switches the
// tab back and forth while the thread posts, and still ends normally: the
// thread stops with the loop instead of keeping the process alive.
TEST(StressToggleRun, TheArmedProgramTogglesAndEndsCleanly) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  TempDir home;
  home.mkdir("d/a/inner");
  home.mkdir("d/b");
  home.write("d/a/file.txt", "x");
  auto r = run_toggling_and_close(home);
  for (int retry = 0; retry < 3 && quorin::testing::missed_the_display(r); ++retry) r = run_toggling_and_close(home);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("[stress-toggle] thread armed, interval=1ms\n"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quorin::app
