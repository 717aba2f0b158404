#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::all_one_colour;
using quorin::testing::TempDir;
using quorin::testing::window_of;
using quorin::testing::xdotool;

// A pixel row through the first row of a details list at the default
// metrics (see the pointer-click tests), across the name column of a pane
// right of the open sidebar, and of a pane filling the window.
using quorin::testing::kFirstRowY;
constexpr int kBesideSidebar = quorin::testing::kSidebarRoom + 40;
constexpr int kWindowLeft = 40;
constexpr int kProbeWidth = 260;

// Empty files, made as fast as the file system takes them.
void make_files(const std::string& folder, int count) {
  for (int i = 0; i < count; ++i) {
    const std::string name = folder + "/file " + std::to_string(i) + ".txt";
    const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << name;
    ::close(fd);
  }
}

// Rows of pixels down the band the open sidebar takes: its places change
// them when it closes.
std::vector<unsigned long> sidebar_band(quorin::testing::WindowPicture& picture) {
  std::vector<unsigned long> band;
  for (int y = 40; y < 400; y += 6) {
    const std::vector<unsigned long> row = picture.row(y, 0, quorin::testing::kSidebarRoom - 12);
    band.insert(band.end(), row.begin(), row.end());
  }
  return band;
}

// A window takes keys while a folder of 200,000 files it moved into is
// still being listed (the first row still empty after the sidebar was
// toggled away), and the rows come once the listing lands. The folder is
// entered from the window: a listing made at start-up runs beside the
// window's own start and may land before the window can take a key.
TEST(BigFolderWindow, TheWindowAnswersWhileTheFolderIsListed) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  TempDir home;
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  const std::string top = home.mkdir("top").string();
  const std::string folder = home.mkdir("top/big").string();
  make_files(folder, 200'000);

  auto running = quorin::testing::start_program(QUORIN_BINARY, {top}, home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  quorin::testing::WindowPicture picture(window);
  const auto first_row = [&] { return picture.row(kFirstRowY, kBesideSidebar, kBesideSidebar + kProbeWidth); };
  // The top folder's one row, the big folder, shows beside the sidebar.
  ASSERT_TRUE(quorin::testing::within(std::chrono::seconds(20), [&] {
    return !all_one_colour(sidebar_band(picture)) && !all_one_colour(first_row());
  })) << "the top folder's row never showed";

  xdotool({"windowfocus", "--sync", window});
  xdotool({"key", "Down", "Return"});
  ASSERT_TRUE(quorin::testing::within(std::chrono::seconds(20), [&] { return all_one_colour(first_row()); }))
      << "the big folder never showed its loading state";
  // Taken once the folder was entered: its recent visit shows in the sidebar.
  const std::vector<unsigned long> sidebar = sidebar_band(picture);
  xdotool({"key", "ctrl+b"});
  // The first row is looked at in the frame that shows the key taken: how
  // long the listing then still takes is the machine's business, not the
  // window's (waiting for the slide to settle let a fast listing land).
  bool listed_when_toggled = false;
  const bool toggled = quorin::testing::within(std::chrono::seconds(10), [&] {
    if (sidebar_band(picture) == sidebar) return false;
    listed_when_toggled = !all_one_colour(first_row());
    return true;
  });
  EXPECT_TRUE(toggled) << "the sidebar key was not taken";
  EXPECT_FALSE(listed_when_toggled) << "the listing landed before the key was taken";

  const bool rows = quorin::testing::within(std::chrono::minutes(2), [&] {
    return !all_one_colour(picture.row(kFirstRowY, kWindowLeft, kWindowLeft + kProbeWidth));
  });
  EXPECT_TRUE(rows) << "the rows never showed";

  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
