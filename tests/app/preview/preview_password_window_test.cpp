#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"
#include "support/wait_until.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;

constexpr const char* kRight = "Pw9Qx7Zk";

bool danger_red(unsigned long pixel) {
  const long r = static_cast<long>((pixel >> 16) & 0xFF), g = static_cast<long>((pixel >> 8) & 0xFF),
             b = static_cast<long>(pixel & 0xFF);
  return r > 150 && r - g > 60 && r - b > 60;
}

struct PanelCounts {
  std::size_t red = 0;  // in the right half of the pane body, where the refusal line shows
  std::size_t ink = 0;  // in the whole body, far from its most common colour
};

PanelCounts panel_counts(quorin::testing::WindowPicture& picture, std::pair<int, int> size) {
  picture.settled();
  const int x0 = quorin::testing::kSidebarRoom + 4, half = (quorin::testing::kSidebarRoom + size.first) / 2;
  const int x1 = size.first - 10;
  std::vector<unsigned long> pixels, right;
  for (int y = 120; y < size.second - 40; y += 2) {
    const std::vector<unsigned long> row = picture.row(y, x0, x1);
    pixels.insert(pixels.end(), row.begin(), row.end());
    right.insert(right.end(), row.begin() + (half - x0), row.end());
  }
  std::map<unsigned long, std::size_t> counts;
  for (unsigned long p : pixels) ++counts[p];
  const unsigned long mode = std::ranges::max_element(counts, {}, [](const auto& e) { return e.second; })->first;
  const auto far = [mode](unsigned long p) {
    long d = 0;
    for (int shift : {0, 8, 16}) d += std::labs(static_cast<long>((p >> shift) & 0xFF) - static_cast<long>((mode >> shift) & 0xFF));
    return d > 200;
  };
  PanelCounts c;
  c.red = static_cast<std::size_t>(std::ranges::count_if(right, danger_red));
  c.ink = static_cast<std::size_t>(std::ranges::count_if(pixels, far));
  return c;
}

bool wait_for(const std::function<bool()>& done) { return quorin::testing::within(std::chrono::seconds(30), done); }

std::string clipboard() {
  return quorin::testing::run_program("/usr/bin/timeout", {"5", "/usr/bin/xclip", "-o", "-selection", "clipboard"}).out;
}

// Whether any file under the folder holds the text.
bool any_file_holds(const std::filesystem::path& root, const std::string& text) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.find(text) != std::string::npos) return true;
  }
  return false;
}

// An entry of a password-protected zip archive: the docked panel asks for
// the password on the card, says so in red after a wrong one, and shows the
// text after the right one (typed with a stray letter taken out again, after
// the box lost the keyboard to Escape and got it back from Return). The
// password never reaches the clipboard or any file the program writes.
TEST(PreviewPasswordWindow, AZipEntryAsksOnItsCardAndShowsTheTextAfterTheRightPassword) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  TempDir home;
  const std::string folder = home.mkdir("docs").string();
  std::string blocks;
  for (int i = 0; i < 30; ++i) blocks += "\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\n";
  const std::filesystem::path plain = home.write("src/secret.txt", blocks);
  const auto zipped = quorin::testing::run_program("/usr/bin/zip", {"-q", "-j", "-P", kRight, folder + "/locked.zip", plain.string()});
  ASSERT_EQ(zipped.status, 0) << zipped.err << zipped.out;
  std::filesystem::remove(plain);

  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(),
                                                quorin::testing::program_home_env_without_quick_bar(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  quorin::testing::WindowPicture picture(window);
  picture.settled();
  const auto size = quorin::testing::window_size(window);
  ASSERT_TRUE(size);

  using quorin::testing::xdotool;
  xdotool({"windowfocus", "--sync", window});
  quorin::testing::click_at(window, quorin::testing::kFirstRowX, quorin::testing::kFirstRowY);
  xdotool({"key", "Return"});  // into the archive
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
  quorin::testing::click_at(window, quorin::testing::kFirstRowX, quorin::testing::kFirstRowY);
  xdotool({"key", "F3"});
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
  const PanelCounts asking = panel_counts(picture, *size);
  EXPECT_EQ(asking.red, 0U) << "red before a password was tried";

  xdotool({"type", "--delay", "30", "nope"});
  xdotool({"key", "Return"});
  EXPECT_TRUE(wait_for([&] { return panel_counts(picture, *size).red > 30; })) << "no red line after a wrong password";

  // Escape takes the keyboard from the box; the Activate key gives it back.
  xdotool({"key", "Escape", "Return"});
  xdotool({"type", "--delay", "30", std::string(kRight) + "x"});
  xdotool({"key", "ctrl+a", "ctrl+c"});
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
  EXPECT_EQ(clipboard().find(kRight), std::string::npos) << "the password reached the clipboard";
  xdotool({"key", "End", "Left", "Delete", "Return"});
  EXPECT_TRUE(wait_for([&] {
    const PanelCounts c = panel_counts(picture, *size);
    return c.red == 0 && c.ink > asking.ink + 1500;
  })) << "the text never showed";

  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << result.err;
  EXPECT_FALSE(any_file_holds(home.path(), kRight)) << "the password reached a file";
}

}  // namespace
}  // namespace quorin::app
