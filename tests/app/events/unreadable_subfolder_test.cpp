#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "support/picture_compare.h"
#include "support/wait_until.h"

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
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
  const std::string before = toast_band(window, home.path() / "before.png");
  ASSERT_FALSE(before.empty());

  xdotool({"key", "Right"});
  long changed = 0;
  // The failed load comes back from a worker in its own time.
  quorin::testing::within(std::chrono::seconds(5), [&] {
    const std::string after = toast_band(window, home.path() / "after.png");
    if (!after.empty()) changed = differing_pixels(before, after);
    return changed >= 200;
  });
  std::filesystem::permissions(home.path() / "files/locked", std::filesystem::perms::owner_all);
  quorin::testing::kill_program(running);
  (void)quorin::testing::finish_program(running);
  EXPECT_GE(changed, 200) << "no toast appeared at the bottom of the window";
}

}  // namespace
}  // namespace quorin::app
