#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/program_on_files.h"
#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::all_one_colour;
using quorin::testing::TempDir;
using quorin::testing::xdotool;

// The program on a folder "files" of fa.txt, fi.txt and fo.txt, the quick
// bar hidden, and its window (empty when none showed).
quorin::testing::ProgramWindow start_on_three_files(TempDir& home) {
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  for (const char* name : {"fa.txt", "fi.txt", "fo.txt"}) home.write(std::string("files/") + name, "x");
  return quorin::testing::start_on_files(QUORIN_BINARY, home);
}

// Letters typed faster than the window takes them all reach the filter: the
// first one gives the filter box the keyboard, and the ones queued behind
// it (read before the box took text) are not dropped. "fi" leaves one row.
TEST(TypeToFilterWindow, LettersTypedFastAllReachTheFilter) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  TempDir home;
  auto [running, window] = start_on_three_files(home);
  ASSERT_FALSE(window.empty()) << "no window";
  quorin::testing::WindowPicture picture(window);
  picture.settled();
  constexpr int kSecondRowY = quorin::testing::kFirstRowY + 22;
  const int x = quorin::testing::kFirstRowX;
  ASSERT_TRUE(quorin::testing::eventually([&] { return !all_one_colour(picture.row(kSecondRowY, x, x + 120)); },
                                          std::chrono::seconds(10)))
      << "three rows before typing";

  xdotool({"windowfocus", "--sync", window});
  xdotool({"type", "--delay", "1", "fi"});
  // A loaded machine may draw the filtered listing after the picture first
  // holds still; a lost letter leaves "f", whose three rows never go.
  EXPECT_TRUE(quorin::testing::eventually(
      [&] {
        picture.settled();
        return all_one_colour(picture.row(kSecondRowY, x, x + 120));
      },
      std::chrono::seconds(10)))
      << "a typed letter was lost";
  EXPECT_FALSE(all_one_colour(picture.row(quorin::testing::kFirstRowY, x, x + 120))) << "fi.txt is shown";

  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << result.err;
}

// A letter typed while the pointer rests on a row filters the list under
// the still pointer, and the row now there is hovered as if the pointer had
// just moved onto it: the row's tip, which the rest opened, opens again.
TEST(TypeToFilterWindow, TheRowUnderTheStillPointerStaysHoveredAfterATypedLetter) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or no xdotool";
  TempDir home;
  auto [running, window] = start_on_three_files(home);
  ASSERT_FALSE(window.empty()) << "no window";
  // The steps stop at the first that fails; the program is ended after them
  // in any case.
  [&] {
    const auto size = quorin::testing::window_size(window);
    ASSERT_TRUE(size);
    quorin::testing::WindowPicture picture(window);
    picture.settled();
    const int x = quorin::testing::kFirstRowX;
    constexpr int kThirdRowY = quorin::testing::kFirstRowY + 44;
    ASSERT_TRUE(quorin::testing::eventually([&] { return !all_one_colour(picture.row(kThirdRowY, x, x + 120)); },
                                            std::chrono::seconds(10)))
        << "three rows before typing";
    // The tip of the first row opens below the rows, over the empty list.
    constexpr int kTipY = quorin::testing::kFirstRowY + 78;
    const auto tip_shown = [&] {
      picture.settled();
      return !all_one_colour(picture.row(kTipY, x - 10, x + 130));
    };
    // The footer's filter box from its magnifier on, where the letter shows.
    const int box_y = size->second - 18;
    const auto box = [&] { return picture.row(box_y, x - 62, x + 118); };

    xdotool({"mousemove", "--window", window, std::to_string(x + 80), std::to_string(quorin::testing::kFirstRowY)});
    ASSERT_TRUE(quorin::testing::eventually(tip_shown, std::chrono::seconds(10))) << "the resting pointer opens the tip";
    const std::vector<unsigned long> empty_box = box();

    xdotool({"windowfocus", "--sync", window});
    xdotool({"type", "--delay", "1", "f"});
    ASSERT_TRUE(quorin::testing::eventually(
        [&] {
          picture.settled();
          return box() != empty_box;
        },
        std::chrono::seconds(10)))
        << "the letter reaches the filter box";
    EXPECT_TRUE(quorin::testing::eventually(tip_shown, std::chrono::seconds(10)))
        << "the row under the pointer is hovered again";
  }();

  const bool ended = quorin::testing::quit_with_control_q(running, window);
  const auto result = quorin::testing::finish_program(running);
  EXPECT_TRUE(ended) << result.err;
}

}  // namespace
}  // namespace quorin::app
