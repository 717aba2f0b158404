#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "support/picture_compare.h"

namespace quorin::app {
namespace {

using quorin::testing::run_program;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// A picture of the band at the bottom centre of the window, where toasts
// appear; empty when it could not be taken.
std::string toast_band(const std::string& window, const std::filesystem::path& file) {
  const auto shot = run_program("/usr/bin/import", {"-window", window, "-gravity", "South", "-crop", "500x160+0+20",
                                                    "+repage", file.string()});
  return shot.status == 0 ? file.string() : std::string();
}

using quorin::testing::differing_pixels;

// Expanding a sub-folder that cannot be read brings up a toast (and the
// folder closes again) instead of showing it as an empty folder.
TEST(UnreadableSubfolder, ExpandingItShowsAToast) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any folder";
  TempDir home;
  home.mkdir("files/locked/inside");
  std::filesystem::permissions(home.path() / "files/locked", std::filesystem::perms::none);

  const std::vector<std::string> env = quorin::testing::program_home_env(home.path().string());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(), env);
  const std::string window = quorin::testing::window_of(running.pid);
  if (window.empty()) quorin::testing::kill_program(running);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  xdotool({"windowfocus", "--sync", window});
  // The cursor goes onto the one folder; nothing shows at the bottom yet.
  xdotool({"key", "Down"});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // lets the frame settle; bounded
  const std::string before = toast_band(window, home.path() / "before.png");
  ASSERT_FALSE(before.empty());

  xdotool({"key", "Right"});
  long changed = 0;
  for (int attempt = 0; attempt < 20 && changed < 200; ++attempt) {
    // Waits for the failed load to come back and the toast to be drawn; bounded.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const std::string after = toast_band(window, home.path() / "after.png");
    if (!after.empty()) changed = differing_pixels(before, after);
  }
  std::filesystem::permissions(home.path() / "files/locked", std::filesystem::perms::owner_all);
  quorin::testing::kill_program(running);
  (void)quorin::testing::finish_program(running);
  EXPECT_GE(changed, 200) << "no toast appeared at the bottom of the window";
}

}  // namespace
}  // namespace quorin::app
