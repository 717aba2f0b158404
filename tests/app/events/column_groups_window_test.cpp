// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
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

// How many pixels of a row differ from its most common colour.
std::size_t marked_pixels(const std::vector<unsigned long>& row) {
  std::map<unsigned long, std::size_t> counts;
  for (const unsigned long pixel : row) ++counts[pixel];
  const auto common = std::ranges::max_element(counts, {}, &std::map<unsigned long, std::size_t>::value_type::second);
  return common == counts.end() ? 0 : row.size() - common->second;
}

// A folder grouped by extension in the columns view: above the first
// column's first row (y 66..92 with the sidebar closed, the rows starting
// below it) its first group's header shows its chevron, bar, title, rule
// and count.
TEST(ColumnGroupsWindow, AGroupedColumnShowsAHeaderOverEachGroup) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
  if (run_program("/usr/bin/test", {"-x", "/usr/bin/xdotool"}).status != 0) GTEST_SKIP() << "no xdotool";
  TempDir home;
  for (const char* name : {"files/a.txt", "files/b.txt", "files/c.png"}) home.write(name, "x");
  quorin::testing::run_session_window(
      QUORIN_BINARY, home,
      "schema 2\nwindow\nfocused 0\nL 0 1\nT columns name asc mixed " + (home.path() / "files").string() +
          "\nP ext\n",
      [](const quorin::testing::SessionWindow& w) {
        std::size_t most = 0;
        for (int y = 72; y <= 86; ++y) most = std::max(most, marked_pixels(w.row(y, 4, 200)));
        EXPECT_GE(most, 20U) << "the first group's header";
      });
}

}  // namespace
}  // namespace quorin::app
