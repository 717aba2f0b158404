#include <chrono>
#include <optional>
#include <utility>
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

using namespace std::chrono_literals;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// A text of 200 lines where every seventh holds "apple" twice.
std::string find_test_text() {
  std::string text;
  for (int i = 0; i < 200; ++i) {
    text += i % 7 == 0 ? "apple line " + std::to_string(i) + ": an apple a day keeps the doctor away\n"
                       : "line " + std::to_string(i) + ": lorem ipsum dolor sit amet, consectetur\n";
  }
  return text;
}

std::string find_test_copied() {
  return quorin::testing::run_program("/usr/bin/timeout", {"5", "/usr/bin/xclip", "-o", "-selection", "clipboard"}).out;
}

// The clipboard once it holds `wanted`, else its last text after about
// ten seconds.
std::string copied_once(const std::string& wanted) {
  std::string got;
  quorin::testing::within(std::chrono::seconds(10), [&] {
    got = find_test_copied();
    return got == wanted;
  });
  return got;
}

// The window at 1270 x 760: the docked panel (F3) shows the text's first
// lines from y 485, its lines 18 px apart, the find bar at its top right.
constexpr int kLineY = 503;  // the text's second line
constexpr int kLineStep = 18;
constexpr int kWordX = 370;  // on the word after "line N:"
constexpr int kFirstRowAt[2] = {327, 135};  // the file's row, under the quick bar

// The panel's first text lines left of the find bar, once the window
// holds still: what lights and scrolls there.
std::vector<unsigned long> find_text_area(quorin::testing::WindowPicture& picture) {
  picture.settled();
  std::vector<unsigned long> pixels;
  for (int y = kLineY - 18; y < kLineY + 4 * kLineStep; y += 3) {
    const std::vector<unsigned long> row = picture.row(y, 250, 850);
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  return pixels;
}

TEST(FindBarWindow, FindLightsAndStepsAndClicksCopyAWordOrALine) {
  if (!quorin::testing::windowed() ||
      quorin::testing::run_program("/usr/bin/test", {"-x", "/usr/bin/xclip"}).status != 0) {
    GTEST_SKIP() << "no display, xdotool or xclip";
  }
  TempDir home;
  home.write("files/notes.txt", find_test_text());
  auto running = quorin::testing::start_program(QUORIN_BINARY, {(home.path() / "files").string()},
                                                home.path().string(),
                                                quorin::testing::program_home_env(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  ASSERT_FALSE(window.empty()) << quorin::testing::finish_program(running).err;
  // All of it on a 1280 x 800 screen, where its picture can be read.
  xdotool({"windowmove", "--sync", window, "0", "0"});
  xdotool({"windowsize", "--sync", window, "1270", "760"});
  quorin::testing::within(std::chrono::seconds(5),
                          [&] { return quorin::testing::window_size(window) == std::pair{1270, 760}; });
  ASSERT_EQ(quorin::testing::window_size(window), (std::pair{1270, 760}));
  xdotool({"windowfocus", "--sync", window});
  quorin::testing::WindowPicture picture(window);
  picture.settled();
  xdotool({"mousemove", "--window", window, std::to_string(kFirstRowAt[0]), std::to_string(kFirstRowAt[1]), "click",
           "1"});
  xdotool({"key", "F3"});
  // The text is read on a worker, in its own time.
  std::vector<unsigned long> plain;
  quorin::testing::within(std::chrono::seconds(10), [&] {
    plain = find_text_area(picture);
    return !quorin::testing::all_one_colour(plain);
  });
  ASSERT_FALSE(quorin::testing::all_one_colour(plain)) << "the panel shows no text";

  // A word lights its matches and a stray letter none; taking the letter
  // back lights them again; F3 moves on to another match.
  xdotool({"key", "ctrl+f"});
  xdotool({"type", "--delay", "100", "apple"});
  const std::vector<unsigned long> lit = find_text_area(picture);
  EXPECT_NE(lit, plain);
  xdotool({"type", "z"});
  EXPECT_EQ(find_text_area(picture), plain);
  xdotool({"key", "BackSpace"});
  EXPECT_EQ(find_text_area(picture), lit);
  xdotool({"key", "F3", "F3", "F3"});
  EXPECT_NE(find_text_area(picture), lit);
  xdotool({"key", "shift+F3", "shift+F3", "shift+F3"});
  EXPECT_EQ(find_text_area(picture), lit);
  xdotool({"key", "Escape"});

  // A double click copies the word under it, a triple click the line.
  const std::string y2 = std::to_string(kLineY + kLineStep);
  xdotool({"mousemove", "--window", window, std::to_string(kWordX), y2});
  xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
  xdotool({"key", "ctrl+c"});
  EXPECT_EQ(copied_once("lorem"), "lorem");
  xdotool({"mousemove", "--window", window, std::to_string(kWordX), std::to_string(kLineY + 2 * kLineStep)});
  xdotool({"click", "--repeat", "3", "--delay", "80", "1"});
  xdotool({"key", "ctrl+c"});
  const std::string line = "line 3: lorem ipsum dolor sit amet, consectetur";
  EXPECT_EQ(copied_once(line), line);

  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
