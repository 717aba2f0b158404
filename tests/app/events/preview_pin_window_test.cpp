// GoogleTest and the stores' headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <cstdlib>
#include <string>
#include <variant>

#include "fs/locations/location.h"
#include "fs/locations/location_token.h"
#include "store/session/session_file.h"

#include <X11/Xlib.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::pixel_row;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// The first row of the left pane's details list at the default metrics
// (see the pointer click test); the right pane's middle and a point low in
// its left part, far from the pointer and its count badge.
using quorin::testing::kFirstRowX;
using quorin::testing::kFirstRowY;
constexpr int kPreviewX = 736;
constexpr int kPreviewY = 330;
constexpr int kFarX = 600;
constexpr int kFarY = 560;

// A window of two panes side by side: the folder on the left, a preview
// tab that follows the focus on the right.
std::string two_pane_session(const std::string& folder) {
  store::TabSnapshot files;
  files.location = folder;
  files.history = {folder};
  store::TabSnapshot preview;
  preview.location = fs::preview_location();
  preview.history = {preview.location};
  preview.follow = store::FollowFocus{};
  store::Session session;
  session.windows.emplace_back();
  session.windows.front().snapshot.root = store::SnapshotNode{
      store::SnapshotSplit(store::SnapshotNode{store::SnapshotLeaf{.tabs = {files}, .columns = {}, .active = 0}},
                           store::SnapshotNode{store::SnapshotLeaf{.tabs = {preview}, .columns = {}, .active = 0}}, 0.5F,
                           store::SplitDirection::Horizontal)};
  return store::format_session(session, fs::kSnapshotCodec);
}

// One file dragged over a preview tab shows where it would be pinned (the
// whole body washed, far from the pointer too); letting go pins it, which
// the session written at exit keeps.
TEST(PreviewPinWindow, OneFileOverAPreviewTabShowsThePinZoneAndPinsIt) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (quorin::testing::run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) {
    GTEST_SKIP() << "no xdotool";
  }
  TempDir home;
  const std::string file = home.write("files/alpha.txt", "x").string();
  home.write("cfg/quorin/session.ini", two_pane_session((home.path() / "files").string()));
  auto running = quorin::testing::start_program(QUORIN_BINARY, {}, home.path().string(),
                                                quorin::testing::program_home_env_without_quick_bar(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const auto id = static_cast<::Window>(std::stoul(window));
  const auto far = [&] { return pixel_row(display, id, kFarY, kFarX, kFarX + 20); };

  xdotool({"windowfocus", "--sync", window});
  quorin::testing::settled(display, id);
  const auto before = far();
  ASSERT_FALSE(before.empty());

  xdotool({"mousemove", "--window", window, std::to_string(kFirstRowX), std::to_string(kFirstRowY), "mousedown", "1"});
  for (int step = 1; step <= 8; ++step) {
    const int x = kFirstRowX + (kPreviewX - kFirstRowX) * step / 8;
    const int y = kFirstRowY + (kPreviewY - kFirstRowY) * step / 8;
    xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y)});
    // Real time: the pointer moves as a hand does, a step every 40 ms (a
    // window mid-drag is never at rest, so there is no frame to wait for).
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  quorin::testing::settled(display, id);
  EXPECT_NE(far(), before) << "no pin zone over the preview tab";
  xdotool({"mouseup", "1"});
  quorin::testing::settled(display, id);
  EXPECT_EQ(far(), before) << "the zone stays after the drop";

  XCloseDisplay(display);
  const auto [result, ended] = quorin::testing::close_program_window(running);
  ASSERT_TRUE(ended) << result.err;
  const store::Session session =
      store::parse_session(quorin::testing::read_file(home.path() / "cfg/quorin/session.ini"), fs::kSnapshotCodec);
  ASSERT_EQ(session.windows.size(), 1U);
  const auto* split = std::get_if<store::SnapshotSplit>(&session.windows.front().snapshot.root.content);
  ASSERT_NE(split, nullptr);
  const auto* right = std::get_if<store::SnapshotLeaf>(&split->second->content);
  ASSERT_NE(right, nullptr);
  ASSERT_EQ(right->tabs.size(), 1U);
  EXPECT_EQ(right->tabs.front().follow, store::PreviewFollow(store::FollowPin{file}));
}

}  // namespace
}  // namespace quorin::app
