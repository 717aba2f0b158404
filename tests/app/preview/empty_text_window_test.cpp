// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/program_window.h"
#include "support/session_window.h"
#include "support/temp_dir.h"
#include "support/xdotool.h"

namespace quorin::app {
namespace {

using quorin::testing::TempDir;

// Points of the 900 × 640 window below (sidebar closed, two panes side by
// side): the folder's first row; in the left pane's docked panel and in
// the preview tab, the place of the first line's number and the middle,
// where a file's icon and the wait's spinner show.
constexpr int kEmptyFileRowX = 100, kEmptyFileRowY = 97;
constexpr int kLineNumberY = 97;
constexpr int kPanelNumberX0 = 262, kPanelNumberX1 = 276, kPanelIconY = 230, kPanelIconX0 = 300, kPanelIconX1 = 390;
constexpr int kTabNumberX0 = 470, kTabNumberX1 = 490, kTabIconY = 350, kTabIconX0 = 600, kTabIconX1 = 750;

// Whether the rows show an empty text: a line number and nothing where the
// icon and spinner of a wait would be.
bool shows_empty_text(const quorin::testing::SessionWindow& w, int x0, int x1, int icon_y, int icon_x0, int icon_x1) {
  return !quorin::testing::all_one_colour(w.row(kLineNumberY, x0, x1)) &&
         quorin::testing::all_one_colour(w.row(icon_y, icon_x0, icon_x1));
}

// An empty text file, selected in a folder beside a preview tab that
// follows the focus, and shown in the folder's docked panel (F3): both show
// it as a text of one empty line, where they used to wait for ever.
TEST(EmptyTextWindow, AnEmptyTextFileShowsAsAnEmptyTextInThePanelAndAPreviewTab) {
  if (!quorin::testing::windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.write("files/empty.txt", "");
  const std::string folder = (home.path() / "files").string();
  quorin::testing::run_session_window(
      QUORIN_BINARY, home,
      "schema 2\nwindow\nfocused 0\nS H 0.5\nL 0 1\nT list name asc foldersfirst " + folder +
          "\nL 0 1\nT list name asc foldersfirst @Preview\n",
      [&](const quorin::testing::SessionWindow& w) {
        quorin::testing::click_at(w.id, kEmptyFileRowX, kEmptyFileRowY);
        quorin::testing::xdotool({"key", "F3"});
        EXPECT_TRUE(quorin::testing::eventually(
            [&] { return shows_empty_text(w, kTabNumberX0, kTabNumberX1, kTabIconY, kTabIconX0, kTabIconX1); },
            std::chrono::seconds(10)))
            << "the preview tab";
        EXPECT_TRUE(quorin::testing::eventually(
            [&] {
              return shows_empty_text(w, kPanelNumberX0, kPanelNumberX1, kPanelIconY, kPanelIconX0, kPanelIconX1);
            },
            std::chrono::seconds(10)))
            << "the docked panel";
      });
}

}  // namespace
}  // namespace quorin::app
