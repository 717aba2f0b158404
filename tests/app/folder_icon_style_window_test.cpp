// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/program_window.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::TempDir;
using quorin::testing::WindowPicture;
using quorin::testing::windowed;

// The folder icon of the first details row, with no quick bar: the row
// spans y 86..108 and its icon lies before the name, 54 px into the pane.
std::vector<unsigned long> first_row_icon(WindowPicture& picture) {
  std::vector<unsigned long> box;
  for (int y = 88; y < 106; ++y) {
    const std::vector<unsigned long> row =
        picture.row(y, quorin::testing::kSidebarRoom + 28, quorin::testing::kSidebarRoom + 52);
    box.insert(box.end(), row.begin(), row.end());
  }
  return box;
}

// The icon of a folder row in a window started with the given style, the
// pointer kept off the window so no row is hovered.
std::vector<unsigned long> icon_at_start(const TempDir& home, bool flat) {
  home.write("cfg/quorin/config.ini",
             std::string("language = en\nquickbar_layout = off\nflat_folder_icons = ") + (flat ? "true" : "false") + "\n");
  std::vector<unsigned long> icon;
  quorin::testing::run_on_window(QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
    on_window(w, {"mousemove", "1275", "795"});
    WindowPicture picture(w);
    picture.settled();
    icon = first_row_icon(picture);
  });
  return icon;
}

// "Flat Folder Icons" switched on in a running window redraws the folder
// icons already shown in the flat style, as a window started with it on
// shows them.
TEST(FolderIconStyleWindow, SwitchingTheStyleRedrawsTheFolderIconsShown) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files/sub");
  const std::vector<unsigned long> flat = icon_at_start(home, true);
  const std::vector<unsigned long> themed = icon_at_start(home, false);
  ASSERT_FALSE(flat.empty());
  ASSERT_NE(flat, themed) << "the two styles look alike here";

  home.write("cfg/quorin/config.ini", "language = en\nquickbar_layout = off\n");
  bool redrawn = false;
  quorin::testing::run_on_window(QUORIN_BINARY, home, (home.path() / "files").string(), [&](const std::string& w) {
    on_window(w, {"mousemove", "1275", "795"});
    WindowPicture picture(w);
    picture.settled();
    on_window(w, {"windowfocus", "--sync", "%W", "key", "ctrl+comma"});
    on_window(w, {"type", "--delay", "20", "Flat Folder Icons"});
    on_window(w, {"key", "Return"});
    on_window(w, {"key", "Escape"});
    redrawn = quorin::testing::eventually([&] { return first_row_icon(picture) == flat; }, std::chrono::seconds(10));
  });
  EXPECT_TRUE(redrawn) << "the folder icon kept the picture of the other style";
}

}  // namespace
}  // namespace quorin::app
