// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fs/locations/volume_roots.h"
#include "platform/files/mounts.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::run_program;
using quorin::testing::TempDir;

// A mount point the Storage rows list (a whole file system that holds
// files): bound somewhere else, it makes one more row.
std::optional<std::string> listed_file_system() {
  const auto mounts = platform::read_mount_table();
  if (!mounts) return std::nullopt;
  for (const platform::MountEntry& m : *mounts) {
    platform::MountEntry elsewhere = m;
    elsewhere.mount_point = "/elsewhere";
    if (fs::volume_roots_from({elsewhere}).size() == 2) return m.mount_point;
  }
  return std::nullopt;
}

// The program runs in a mount namespace of its own, where the test then
// binds a file system onto a folder. With no input at all, the idle
// window shows it under Storage within two seconds.
TEST(StorageMountWindow, AVolumeMountedWhileOpenShowsUnderStorage) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (::geteuid() != 0 || run_program("/usr/bin/test", {"-x", "/usr/bin/nsenter"}).status != 0 ||
      run_program("/usr/bin/test", {"-x", "/usr/bin/unshare"}).status != 0) {
    GTEST_SKIP() << "mounting needs root and util-linux's unshare and nsenter";
  }
  const std::optional<std::string> source = listed_file_system();
  if (!source) GTEST_SKIP() << "no file system here that Storage lists";
  TempDir home;
  home.mkdir("files");
  const auto target = home.mkdir("volume");
  // A window tall enough for a second Storage row.
  auto running = quorin::testing::start_program(
      "/usr/bin/unshare",
      {"--mount", "--propagation", "private", QUORIN_BINARY, "--window-size=1200x780", (home.path() / "files").string()},
      home.path().string(), quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  // All of it on the 1280 × 800 screen, so that its picture can be read.
  quorin::testing::xdotool({"windowmove", "--sync", window, "0", "0"});
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));
  const quorin::testing::Pixels before = quorin::testing::settled(display, id);
  ASSERT_FALSE(before.empty());

  const auto mounted = run_program("/usr/bin/nsenter", {"-t", std::to_string(running.pid), "-m", "--", "/bin/mount",
                                                        "--bind", *source, target.string()});
  if (mounted.status != 0) {
    XCloseDisplay(display);
    quorin::testing::kill_program(running);
    quorin::testing::finish_program(running);
    GTEST_SKIP() << "cannot mount in the program's namespace: " << mounted.err;
  }
  // The mount reaches the window through its watch, in its own time.
  const bool shown = quorin::testing::within(std::chrono::seconds(2),
                                             [&] { return quorin::testing::window_pixels(display, id) != before; });
  EXPECT_TRUE(shown) << "the idle window did not change after the mount";

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
