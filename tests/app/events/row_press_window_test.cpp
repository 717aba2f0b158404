// GoogleTest and the session's headers first: Xlib's macros (None, Bool)
// would break them.
#include <gtest/gtest.h>

#include "fs/locations/location_token.h"
#include "store/session/session_file.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "support/archive_maker.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"
#include "support/dirstats_counts.h"

namespace quorin::app {
namespace {

using quorin::testing::pixel_row;
using quorin::testing::read_file;
using quorin::testing::run_program;
using quorin::testing::settled;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// With the sidebar closed the first details row spans y 86..108; its name
// cell starts 2 px in, and a name no wider than 200 px ends within 260 px.
using quorin::testing::kFirstRowY;
constexpr int kNameCellEnd = 260;

using quorin::testing::windowed;

// The program on the folder, its quick bar off and its sidebar closed,
// drawn and still; `press` gets the window and its picture's row reader.
using RowReader = std::function<std::vector<unsigned long>(int y, int x0, int x1)>;
quorin::testing::ProgramResult run_pressing(const TempDir& home, const std::string& folder,
                                            const std::function<void(const std::string&, const RowReader&)>& press) {
  auto running = quorin::testing::start_program(QUORIN_BINARY, {folder}, home.path().string(),
                                                quorin::testing::program_home_env_without_quick_bar(home.path().string()));
  const std::string window = quorin::testing::window_of(running.pid);
  EXPECT_FALSE(window.empty());
  if (Display* display = XOpenDisplay(nullptr); display != nullptr && !window.empty()) {
    const auto id = static_cast<::Window>(std::stoul(window));
    xdotool({"windowfocus", "--sync", window, "key", "ctrl+b"});
    EXPECT_FALSE(settled(display, id).empty());
    press(window, [&](int y, int x0, int x1) { return pixel_row(display, id, y, x0, x1); });
    XCloseDisplay(display);
  }
  EXPECT_TRUE(quorin::testing::wait_drawn(window));
  auto [result, ended] = quorin::testing::close_program_window(running);
  EXPECT_TRUE(ended) << result.err;
  return result;
}

// The rightmost mark of row y within [x0, x1): the run of pixels that
// differ from the row's colour at x1, allowing gaps of a pixel; none when
// all of it has that colour.
struct Mark {
  int left = 0;
  int right = 0;
  int middle() const { return (left + right) / 2; }
};
std::optional<Mark> rightmost_mark(const RowReader& row_at, int y, int x0, int x1) {
  const std::vector<unsigned long> row = row_at(y, x0, x1 + 1);
  if (row.empty()) return std::nullopt;
  const auto marked = [&](int x) { return x >= x0 && row[static_cast<std::size_t>(x - x0)] != row.back(); };
  int right = x1 - 1;
  while (right >= x0 && !marked(right)) --right;
  if (right < x0) return std::nullopt;
  int left = right;
  while (marked(left - 1) || marked(left - 2)) --left;
  return Mark{left, right};
}

using quorin::testing::click_at;

// The history of the only tab of the session its exit wrote (a place
// inside an archive is kept as the folder holding the archive).
std::vector<std::string> saved_history(const TempDir& home) {
  const store::Session session =
      store::parse_session(read_file(home.path() / "cfg/quorin/session.ini"), fs::kSnapshotCodec);
  if (session.windows.size() != 1) return {};
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&session.windows.front().snapshot.root.content);
  return leaf == nullptr || leaf->tabs.size() != 1 ? std::vector<std::string>{} : leaf->tabs.front().history;
}

// One press on the chip after an archive's name (the rightmost mark of its
// name cell) goes into the archive; the same press 12 px further right, on
// the blank part of the row, goes nowhere.
TEST(RowPressWindow, APressOnTheChipAfterAnArchivesNameEntersIt) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  for (const bool on_chip : {true, false}) {
    TempDir home;
    const std::filesystem::path archive = home.path() / "files/pack.zip";
    std::filesystem::create_directories(archive.parent_path());
    ASSERT_TRUE(quorin::testing::make_archive(archive, quorin::testing::MadeFormat::zip,
                                              {quorin::testing::made_file("inside.txt", "in")}));
    run_pressing(home, archive.parent_path().string(), [&](const std::string& window, const RowReader& row_at) {
      const std::optional<Mark> chip = rightmost_mark(row_at, kFirstRowY, 2, kNameCellEnd);
      ASSERT_TRUE(chip) << "the row shows its name and chip";
      click_at(window, chip->middle() + (on_chip ? 0 : 12), kFirstRowY);
    });
    // Going into the archive is a second place in the tab's history.
    EXPECT_EQ(saved_history(home).size(), on_chip ? 2U : 1U) << (on_chip ? "on the chip" : "beside it");
  }
}

using quorin::testing::counts_line;

// A folder's size counted when the window opened goes stale when a file
// lands deeper inside (its own time does not change). A press on its Size
// cell counts it again: the new figures are what the cache keeps at exit.
TEST(RowPressWindow, APressOnAFoldersSizeCellCountsItAgain) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/photos/2024/a.jpg", std::string(1000, 'a'));
  const std::string folder = (home.path() / "files").string();
  run_pressing(home, folder, [&](const std::string& window, const RowReader& row_at) {
    home.write("files/photos/2024/b.jpg", std::string(500, 'b'));
    // The Size column is the last: its text ends a few pixels short of
    // the pane's right edge, the rightmost mark of the row.
    const std::optional<Mark> size_text = rightmost_mark(row_at, kFirstRowY, kNameCellEnd, 890);
    ASSERT_TRUE(size_text);
    click_at(window, size_text->right - 3, kFirstRowY);
    EXPECT_TRUE(quorin::testing::wait_drawn(window));
  });
  const std::string stats = read_file(home.path() / "cfg/quorin/dirstats.ini");
  EXPECT_EQ(counts_line(stats, folder + "/photos"), "1 2 1500") << stats;
}

}  // namespace
}  // namespace quorin::app
