// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/png_file.h"
#include "support/program_window.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using quorin::testing::on_window;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::WindowPicture;

// A press on the open sidebar's right edge (240 px wide at first, 2 px in
// from the window's left) holds the edge until the release.
constexpr int kSidebarEdge = 242;

std::vector<std::string> drag(int x0, int y, int x1) {
  return {"mousemove", "--window", "%W", std::to_string(x0), std::to_string(y), "mousedown", "1", "mousemove",
          "--window", "%W", std::to_string((x0 + x1) / 2), std::to_string(y), "sleep", "0.2", "mousemove",
          "--window", "%W", std::to_string(x1), std::to_string(y), "sleep", "0.2", "mouseup", "1"};
}

std::optional<float> sidebar_width(const std::optional<store::Session>& session) {
  if (!session || session->windows.size() != 1 || !session->windows.front().sidebar) return std::nullopt;
  return session->windows.front().sidebar->width;
}

// Dragging the sidebar's edge makes it wider; the session keeps the width,
// and the next start shows the sidebar that wide: its edge is where the
// drag left it, and dragging it from there narrows it again.
TEST(DragCaptureWindow, TheSidebarEdgeSetsItsWidthAndTheWidthComesBackNextTime) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  home.mkdir("files");
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\n");
  const std::string folder = (home.path() / "files").string();
  const auto wider = quorin::testing::run_on_window(QUORIN_BINARY, home, folder, [](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W"});
    on_window(w, drag(kSidebarEdge, 300, kSidebarEdge + 150));
  });
  EXPECT_EQ(sidebar_width(wider), 390.0F);

  const auto narrower = quorin::testing::run_on_window(QUORIN_BINARY, home, folder, [](const std::string& w) {
    on_window(w, {"windowfocus", "--sync", "%W"});
    on_window(w, drag(kSidebarEdge + 150, 300, kSidebarEdge + 50));
  });
  EXPECT_EQ(sidebar_width(narrower), 290.0F);
}

bool red(unsigned long p) { return ((p >> 16) & 0xFF) > 180 && (p & 0xFF) < 90; }
bool blue(unsigned long p) { return (p & 0xFF) > 180 && ((p >> 16) & 0xFF) < 90; }

// Where the left (red) half of a picture meets its right (blue) half along
// a row of the window: the first blue pixel at most 8 px after a red one
// (a picture drawn larger blends the two at the seam); -1 when the row
// shows no such meeting.
int halves_meet(const std::vector<unsigned long>& row) {
  int last_red = -100;
  for (std::size_t x = 0; x < row.size(); ++x) {
    if (red(row[x])) last_red = static_cast<int>(x);
    if (blue(row[x]) && static_cast<int>(x) - last_red <= 8) return static_cast<int>(x);
  }
  return -1;
}

int first_red(const std::vector<unsigned long>& row) {
  const auto at = std::ranges::find_if(row, red);
  return at == row.end() ? -1 : static_cast<int>(at - row.begin());
}

// A picture zoomed in on the gallery's stage follows a drag: its halves
// meet 100 px further right after a 100-px drag; dragged far, it stops
// with its left edge on the stage's (where the fitted picture began), so
// the stage shows only its red half.
TEST(DragCaptureWindow, AZoomedPictureFollowsADragAsFarAsItOverhangs) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool left = x < 100;
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(left ? 0xDC : 0x28), 0x28,
                               static_cast<std::uint8_t>(left ? 0x28 : 0xDC), 0xFF});
    }
  }
  ASSERT_TRUE(quorin::testing::write_rgba_png(home.mkdir("files") / "halves.png", rgba, 200, 120));
  const std::string folder = (home.path() / "files").string();
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\nview_ownership = 3\n");
  home.write("cfg/quorin/folder-views.ini", "v = 9 m:gallery " + folder + "\n");
  // The stage's middle at the default size, and a row of the window across it.
  constexpr int kStageX = 460, kStageY = 255, kRowX0 = 200, kRowX1 = 700;
  quorin::testing::run_on_window(QUORIN_BINARY, home, folder, [&](const std::string& w) {
    WindowPicture picture(w);
    const auto row = [&] {
      picture.settled();
      return picture.row(kStageY, kRowX0, kRowX1);
    };
    on_window(w, {"windowfocus", "--sync", "%W", "mousemove", "--window", "%W", std::to_string(kStageX),
                  std::to_string(kStageY)});
    const int stage_left = first_red(row());  // the fitted picture spans the stage's width
    ASSERT_GE(stage_left, 0);
    on_window(w, {"click", "--repeat", "4", "--delay", "30", "4"});
    const int zoomed = halves_meet(row());
    ASSERT_GT(zoomed, 0);
    on_window(w, drag(kStageX, kStageY, kStageX + 100));
    EXPECT_NEAR(halves_meet(row()), zoomed + 100, 2);
    on_window(w, drag(kStageX, kStageY, kStageX + 400));
    const std::vector<unsigned long> far = row();
    EXPECT_EQ(halves_meet(far), -1) << "only the red half shows";
    EXPECT_NEAR(first_red(far), stage_left, 1) << "its left edge stops on the stage's";
  });
}

}  // namespace
}  // namespace quorin::app
