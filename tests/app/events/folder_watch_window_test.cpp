/*
 * Runs the real program on a folder under X, changes that folder on disk from the test and checks
 * that the window follows without being told to. Screenshots of horizontal bands of the window are
 * taken before and after the change and compared by their number of differing pixels. The fixture
 * owns the program: open starts it and TearDown kills it. A band must be pictured before the
 * folder changes, or there is nothing to compare with.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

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

// A picture of a band of the window (window coordinates); empty when it
// could not be taken.
std::string band(const std::string& window, const std::filesystem::path& file, int y, int height) {
  // For the first row this asks for the crop 880x22+6+86; +repage then drops the offset that
  // cropping leaves in the picture.
  const auto shot = run_program("/usr/bin/import", {"-window", window, "-crop", "880x" + std::to_string(height) + "+6+" +
                                                    std::to_string(y), "+repage", file.string()});
  return shot.status == 0 ? file.string() : std::string();
}

using quorin::testing::differing_pixels;

class FolderWatchWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  }
  void TearDown() override {
    // TearDown also runs after a skip in SetUp, when no program was started.
    if (started) {
      quorin::testing::kill_program(running);
      (void)quorin::testing::finish_program(running);
    }
  }

  // Starts the program on the folder and waits for its window.
  std::string open(const std::filesystem::path& folder) {
    running = quorin::testing::start_program(QUORIN_BINARY, {folder.string()}, home.path().string(),
                                             quorin::testing::program_home_env(home.path().string()));
    // Set before the waits below, so the program is killed even when its window never appears.
    started = true;
    const std::string window = quorin::testing::window_of(running.pid);
    if (!window.empty()) xdotool({"windowfocus", "--sync", window});
    EXPECT_TRUE(quorin::testing::wait_drawn(window));
    return window;
  }

  // Waits at most 3 s for the band to differ from `before`.
  long changed_within_3s(const std::string& window, const std::string& before, int y, int height) {
    // A failed screenshot keeps the previous count. Polling stops at the first count of 200 or
    // more, so a smaller result means the time ran out.
    long changed = 0;
    quorin::testing::within(std::chrono::seconds(3), [&] {
      const std::string after = band(window, home.path() / "after.png", y, height);
      if (!after.empty()) changed = differing_pixels(before, after);
      return changed >= 200;
    });
    return changed;
  }

  TempDir home;
  quorin::testing::RunningProgram running;
  bool started = false;
};

// Rows of the details view: the first at y 86, 22 px each.
constexpr int kFirstRowTop = 86;
constexpr int kRowHeight = 22;

TEST_F(FolderWatchWindow, AFileCreatedOutsideAppearsWithTheCursorRowKept) {
  for (const char* name : {"files/apple.txt", "files/banana.txt", "files/cherry.txt"}) home.write(name, "x");
  const std::string window = open(home.path() / "files");
  ASSERT_FALSE(window.empty());
  xdotool({"key", "Down"});  // the cursor goes onto apple.txt
  // The highlight must be drawn before the reference pictures, or its late arrival would count as
  // a change.
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
  const std::string first_row = band(window, home.path() / "first.png", kFirstRowTop, kRowHeight);
  // Rows two to six, y 108 to 218: room for the other two files and the new one.
  const std::string rows = band(window, home.path() / "rows.png", kFirstRowTop + kRowHeight, 5 * kRowHeight);
  ASSERT_FALSE(first_row.empty());

  home.write("files/date.txt", "new");
  EXPECT_GE(changed_within_3s(window, rows, kFirstRowTop + kRowHeight, 5 * kRowHeight), 200)
      << "the new file did not appear";
  const std::string first_after = band(window, home.path() / "first-after.png", kFirstRowTop, kRowHeight);
  // The limit of 50 tolerates slight differences in drawing, while a highlight that moved away is
  // meant to exceed it.
  EXPECT_LT(differing_pixels(first_row, first_after), 50) << "the highlighted first row changed";
}

TEST_F(FolderWatchWindow, AShownFolderDeletedOutsideShowsThatItIsGone) {
  home.write("files/gone/one.txt", "x");
  const std::string window = open(home.path() / "files/gone");
  ASSERT_FALSE(window.empty());
  // The middle of the view, where the message appears.
  const std::string middle = band(window, home.path() / "middle.png", 280, 120);
  ASSERT_FALSE(middle.empty());
  // Removes the shown folder itself along with its file, not just its contents.
  std::filesystem::remove_all(home.path() / "files/gone");
  EXPECT_GE(changed_within_3s(window, middle, 280, 120), 200) << "the view did not change";
}

}  // namespace
}  // namespace quorin::app
