// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "support/program_window.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "support/session_window.h"
#include "support/temp_dir.h"
#include "support/x11_pixels.h"
#include "support/x11_window_close.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::pixel_row;
using quorin::testing::run_program;
using quorin::testing::settled;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

using quorin::testing::windowed;

// The program on a session of the given tab lines ("T …" each, the last
// one active), its sidebar closed, drawn and still.
using Window = quorin::testing::SessionWindow;
void run_session(const TempDir& home, const std::vector<std::string>& tabs,
                 const std::function<void(const Window&)>& act) {
  std::string session = "schema 2\nwindow\nfocused 0\nL " + std::to_string(tabs.size() - 1) + " " +
                        std::to_string(tabs.size()) + "\n";
  for (const std::string& tab : tabs) session += tab + "\n";
  quorin::testing::run_session_window(QUORIN_BINARY, home, session, act);
}

// The left edge of the first run of pixels in a row that differ from its
// colour at x0 (the view's background there); none when the row is bare.
std::optional<int> first_mark(const std::vector<unsigned long>& row, int x0) {
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] != row.front()) return x0 + static_cast<int>(i);
  }
  return std::nullopt;
}

std::size_t marked(const std::vector<unsigned long>& row) {
  std::size_t n = 0;
  for (const unsigned long pixel : row) n += pixel != row.front() ? 1 : 0;
  return n;
}

// Reads `look` as often as it can for `span` and keeps every answer.
template <typename T>
std::vector<T> watch(std::chrono::milliseconds span, const std::function<T()>& look) {
  std::vector<T> seen;
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) seen.push_back(look());
  return seen;
}

// With the sidebar closed, the icons view's first row of items lies at
// y 80 (icons and names across it, 210 px apart at the first level).
constexpr int kIconRowY = 80;

// The first item goes to the Trash: the next one glides into its slot
// from its own, so some early frame draws it between the two.
TEST(PaneWalksWindow, AfterAnItemGoesTheNextGlidesIntoItsSlot) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  for (const char* name : {"files/a.txt", "files/b.txt", "files/c.txt"}) home.write(name, "x");
  run_session(home, {"T icons name asc mixed " + (home.path() / "files").string()}, [&](const Window& w) {
    const std::optional<int> first = first_mark(w.row(kIconRowY, 4, 780), 4);
    ASSERT_TRUE(first) << "the first item shows";
    xdotool({"key", "--delay", "150", "Down"});
    w.settle();
    xdotool({"key", "Delete"});
    const std::vector<int> lefts = watch<int>(std::chrono::milliseconds(3000), [&] {
      return first_mark(w.row(kIconRowY, 4, 780), 4).value_or(-1);
    });
    bool between = false;
    for (const int left : lefts) between |= left > *first + 20 && left < *first + 190;
    EXPECT_TRUE(between) << "no frame drew the next item on its way";
    w.settle();
    // Slots are 210 px apart; whether the arrived item is outlined as the
    // current one moves its first mark by a few pixels.
    const auto in_first_slot = [&] {
      const std::optional<int> left = first_mark(w.row(kIconRowY, 4, 780), 4);
      return left && std::abs(*left - *first) <= 20;
    };
    EXPECT_TRUE(quorin::testing::eventually(in_first_slot, std::chrono::seconds(5))) << "it arrived in the first slot";
    EXPECT_FALSE(std::filesystem::exists(home.path() / "files/a.txt"));
  });
}

// With the sidebar closed the details view's first row spans y 86..108;
// just below it the view is bare.
constexpr int kBelowFirstRowY = 111;

// A new folder is put under the cursor, and a ring springs out from its
// row and fades: for a while it shows below the row, then it is gone.
TEST(PaneWalksWindow, ANewItemIsRingedByAPulseThatFades) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  std::filesystem::create_directories(home.path() / "files");
  run_session(home, {"T list name asc mixed " + (home.path() / "files").string()}, [&](const Window& w) {
    const std::vector<unsigned long> bare = w.row(kBelowFirstRowY, 40, 500);
    ASSERT_EQ(marked(bare), 0U) << "the view is bare below the first row";
    // The ring's lower edge crosses the whole line: count what differs
    // from the bare line.
    const auto differing = [&](const std::vector<unsigned long>& row) {
      std::size_t n = 0;
      for (std::size_t i = 0; i < row.size() && i < bare.size(); ++i) n += row[i] != bare[i] ? 1 : 0;
      return n;
    };
    xdotool({"key", "ctrl+shift+n"});
    const std::vector<std::size_t> seen = watch<std::size_t>(std::chrono::milliseconds(2500), [&] {
      return differing(w.row(kBelowFirstRowY, 40, 500));
    });
    std::size_t most = 0;
    for (const std::size_t n : seen) most = std::max(most, n);
    EXPECT_GT(most, 100U) << "the ring passed below the row";
    xdotool({"key", "Escape"});
    w.settle();
    EXPECT_EQ(differing(w.row(kBelowFirstRowY, 40, 500)), 0U) << "and faded";
  });
}

// The tab strip's first tab starts at x 88 with the sidebar closed; its
// note hangs below the strip, over the navigation band (y 40..70).
constexpr int kFirstTabX = 100;
constexpr int kTabY = 17;

std::vector<unsigned long> below_strip(const Window& w) {
  std::vector<unsigned long> band;
  for (int y = 40; y <= 70; y += 3) {
    const std::vector<unsigned long> row = w.row(y, 80, 330);
    band.insert(band.end(), row.begin(), row.end());
  }
  return band;
}

// A background tab whose folder is deleted gets a note: while the pointer
// rests on that tab, the note shows below it; a tab without a note shows
// nothing there.
TEST(PaneWalksWindow, ABackgroundTabWhoseFolderWentShowsItsNoteUnderThePointer) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  for (const bool gone : {true, false}) {
    TempDir home;
    home.write("files/sub/one.txt", "x");
    const std::string files = (home.path() / "files").string();
    run_session(home, {"T list name asc mixed " + files + "/sub", "T list name asc mixed " + files},
                [&](const Window& w) {
                  xdotool({"mousemove", "--window", w.id, "400", "300"});
                  if (gone) std::filesystem::remove_all(home.path() / "files/sub");
                  // Real time: the window looks at its folders every two
                  // seconds, so it has noticed the folder going after three.
                  std::this_thread::sleep_for(std::chrono::milliseconds(3000));
                  w.settle();
                  const std::vector<unsigned long> before = below_strip(w);
                  xdotool({"mousemove", "--window", w.id, std::to_string(kFirstTabX), std::to_string(kTabY)});
                  // The note shows as soon as the hover is drawn; the tab's
                  // tooltip comes only after its 0.35-s rest, so looking
                  // within 0.3 s of the move sees the note alone.
                  const auto move = std::chrono::steady_clock::now();
                  bool changed = false;
                  while (!changed && std::chrono::steady_clock::now() - move < std::chrono::milliseconds(300)) {
                    changed = below_strip(w) != before;
                    // Real time: looks again within the tooltip's rest.
                    if (!changed) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  }
                  EXPECT_EQ(changed, gone) << (gone ? "the note shows" : "no note");
                });
  }
}

}  // namespace
}  // namespace quorin::app
