// GoogleTest first: Xlib's macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "store/session/session_file.h"
#include "support/png_file.h"
#include "support/program_window.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

using namespace std::chrono_literals;
using quorin::testing::eventually;
using quorin::testing::on_window;
using quorin::testing::TempDir;
using quorin::testing::windowed;
using quorin::testing::WindowPicture;

// A 200 x 120 picture of one colour.
std::vector<std::uint8_t> plain(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < 200 * 120; ++i) rgba.insert(rgba.end(), {r, g, b, 0xFF});
  return rgba;
}

bool green(unsigned long p) { return ((p >> 8) & 0xFF) > 150 && ((p >> 16) & 0xFF) < 90 && (p & 0xFF) < 90; }

// Some pixel of the window's x0..x1 × y0..y1 (every 5th row) is green.
bool green_within(WindowPicture& picture, int x0, int x1, int y0, int y1) {
  for (int y = y0; y <= y1; y += 5) {
    for (const unsigned long p : picture.row(y, x0, x1)) {
      if (green(p)) return true;
    }
  }
  return false;
}

std::vector<std::string> press_move_release(int x0, int y0, const std::vector<std::pair<int, int>>& path,
                                            bool escape_first) {
  std::vector<std::string> args = {"mousemove", "--window", "%W", std::to_string(x0), std::to_string(y0),
                                   "mousedown", "1"};
  for (const auto& [x, y] : path) {
    args.insert(args.end(), {"mousemove", "--window", "%W", std::to_string(x), std::to_string(y), "sleep", "0.2"});
  }
  if (escape_first) args.insert(args.end(), {"key", "Escape"});
  args.insert(args.end(), {"mouseup", "1"});
  return args;
}

const store::TabSnapshot* only_tab(const std::optional<store::Session>& session) {
  if (!session || session->windows.size() != 1) return nullptr;
  const auto* leaf = std::get_if<store::SnapshotLeaf>(&session->windows.front().snapshot.root.content);
  return leaf == nullptr || leaf->tabs.size() != 1 ? nullptr : &leaf->tabs.front();
}

// The strip's chooser, dragged from its button to the stage's left edge,
// puts the thumbnail strip on the left: the green second picture leaves
// the bottom strip and shows in a band along the left. The details
// chooser, dragged to the top and let go after Escape, leaves the details
// panel on the right.
TEST(GallerySideChooserWindow, DraggingTheStripChooserToTheLeftMovesTheStripAndEscapeCancelsADrag) {
  if (!windowed()) GTEST_SKIP() << "no display or xdotool";
  TempDir home;
  const std::filesystem::path files = home.mkdir("files");
  ASSERT_TRUE(quorin::testing::write_rgba_png(files / "pic1.png", plain(0x28, 0x50, 0xA0), 200, 120));
  ASSERT_TRUE(quorin::testing::write_rgba_png(files / "pic2.png", plain(0x10, 0xFF, 0x10), 200, 120));
  ASSERT_TRUE(quorin::testing::write_rgba_png(files / "pic3.png", plain(0x60, 0x60, 0x60), 200, 120));
  const std::string folder = files.string();
  home.write("cfg/quorin/config.ini", "quickbar_layout = off\nview_ownership = 3\n");
  home.write("cfg/quorin/folder-views.ini", "v = 9 m:gallery " + folder + "\n");
  // At the default size: the stage's strip chooser and, once the strip is
  // on the left, the details chooser; the bottom strip's band and the
  // left band below the stage's picture.
  constexpr int kStripButtonX = 636, kStripButtonY = 335;
  constexpr int kDetailsButtonX = 632, kDetailsButtonY = 489;
  const auto in_bottom_strip = [](WindowPicture& p) { return green_within(p, 250, 890, 510, 560); };
  const auto in_left_band = [](WindowPicture& p) { return green_within(p, 250, 330, 390, 560); };
  const auto session = quorin::testing::run_on_window(QUORIN_BINARY, home, folder, [&](const std::string& w) {
    WindowPicture picture(w);
    on_window(w, {"windowfocus", "--sync", "%W"});
    ASSERT_TRUE(eventually([&] { return in_bottom_strip(picture); }, 20s)) << "the strip starts at the bottom";
    EXPECT_FALSE(in_left_band(picture));
    on_window(w, press_move_release(kStripButtonX, kStripButtonY, {{620, 330}, {400, 280}, {270, 250}}, false));
    EXPECT_TRUE(eventually([&] { return in_left_band(picture) && !in_bottom_strip(picture); }, 20s))
        << "the strip shows on the left";
    on_window(w, press_move_release(kDetailsButtonX, kDetailsButtonY, {{620, 480}, {500, 200}, {500, 90}}, true));
  });
  const store::TabSnapshot* tab = only_tab(session);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->strip_side, store::PanelSide::Left);
  EXPECT_EQ(tab->gallery_panel_side, store::PanelSide::Right) << "Escape cancelled the details chooser's drag";
}

}  // namespace
}  // namespace quorin::app
