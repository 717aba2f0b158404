/*
 * Tests the arithmetic that places windows and points on screens, with plain numbers and a fake
 * window, so no display is needed. The first tests turn a window into its client rectangle and
 * screen points into window points. The later ones ask whether a point or a title bar lies on a
 * monitor, move a stray window back, and cut a new window to the usable area. Positions may be
 * negative or close to the 32-bit limits, and several cases sit one pixel on either side of an
 * edge.
 */
#include "platform/window/window_geometry.h"

#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

// A window that is only a position, a size and a minimised flag.
class StillWindow final : public Window {
 public:
  std::optional<std::pair<std::int32_t, std::int32_t>> position{{100, 50}};  // the frame's corner
  // Offset from the frame's corner to the client area. At zero both share one corner, so the tests
  // that leave it alone can use position for either.
  std::pair<std::int32_t, std::int32_t> frame{0, 0};
  std::pair<std::uint32_t, std::uint32_t> size{800, 600};
  bool minimized = false;
  DisplayInfo display;  // unknown until a test says

  WindowId id() const override { return 1; }
  void* native_handle() const override { return nullptr; }
  std::pair<std::uint32_t, std::uint32_t> inner_size() const override { return size; }
  std::optional<std::pair<std::int32_t, std::int32_t>> outer_position() const override { return position; }
  // Adds the frame offset to the outer corner: position (100, 50) with frame (1, 22) gives (101,
  // 72). Without a position there is no client position either.
  std::optional<std::pair<std::int32_t, std::int32_t>> client_position() const override {
    if (!position) return std::nullopt;
    return std::pair{position->first + frame.first, position->second + frame.second};
  }
  void request_inner_size(std::uint32_t w, std::uint32_t h) override { size = {w, h}; }
  // Writes the field that outer_position() reads, so a test sees where the code under test moved
  // the window by looking at position.
  void set_outer_position(std::int32_t x, std::int32_t y) override { position = {{x, y}}; }
  void set_visible(bool) override {}
  void set_title(const std::string&) override {}
  void set_maximized(bool) override {}
  bool begin_move_drag() override { return false; }
  bool is_maximized() const override { return false; }
  bool is_minimized() const override { return minimized; }
  void focus() override {}
  double scale_factor() const override { return 1.0; }
  DisplayInfo current_display() const override { return display; }
  void request_redraw() override {}
  void set_ime_area(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void set_ime_allowed(bool) override {}
};

TEST(WindowGeometry, OnlyAShownWindowWithAPositionAndAnAreaHasAScreenRect) {
  StillWindow w;
  EXPECT_EQ(window_screen_rect(w), (WindowScreenRect{100, 50, 800, 600}));
  // Each step breaks one condition and mends it before the next, so every missing rectangle below
  // has a single cause.
  w.minimized = true;
  EXPECT_EQ(window_screen_rect(w), std::nullopt);
  w.minimized = false;
  w.size = {800, 0};
  EXPECT_EQ(window_screen_rect(w), std::nullopt);
  w.size = {800, 600};
  w.position.reset();
  EXPECT_EQ(window_screen_rect(w), std::nullopt);
}

TEST(WindowGeometry, TheScreenRectStartsAtTheClientAreaBelowTheTitleBar) {
  StillWindow w;
  w.frame = {1, 22};
  const auto rect = window_screen_rect(w);
  EXPECT_EQ(rect, (WindowScreenRect{101, 72, 800, 600}));
  // A point on the title bar is not the window's; the client's top-left is its (0, 0).
  EXPECT_FALSE(rect_contains_screen_point(*rect, 300, 60));
  // The scale is 1 here, so only the client corner is subtracted: 101 - 101 and 72 - 72.
  EXPECT_EQ(screen_to_window_point(*rect, 1.0, 101, 72), (std::pair<float, float>{0.0f, 0.0f}));
}

TEST(WindowGeometry, ScreenPointsConvertThroughTheUiScale) {
  const WindowScreenRect rect{100, 50, 800, 600};
  // The corner is taken off in screen pixels before the division by the scale: (300 - 100) / 2 =
  // 100 and (250 - 50) / 2 = 100.
  EXPECT_EQ(screen_to_window_point(rect, 2.0, 300, 250), (std::pair<float, float>{100.0f, 100.0f}));
}

TEST(WindowGeometry, TheRectHoldsItsTopLeftEdgesButNotItsBottomRightOnes) {
  const WindowScreenRect rect{100, 50, 800, 600};
  // Columns 100 to 899 and rows 50 to 649 are inside; 100 + 800 = 900 and 50 + 600 = 650 are the
  // first ones outside.
  const std::tuple<std::int32_t, std::int32_t, bool> cases[] = {
      {100, 50, true}, {899, 649, true}, {900, 50, false}, {100, 650, false}, {99, 60, false}, {500, 49, false},
  };
  for (const auto& [x, y, inside] : cases) EXPECT_EQ(rect_contains_screen_point(rect, x, y), inside) << x << "," << y;
  // Near the 32-bit edge the right bound does not wrap around.
  const WindowScreenRect edge{std::numeric_limits<std::int32_t>::max() - 10, 0, 100, 100};
  // The right bound is the 32-bit maximum plus 90. Summed in 32 bits it could not be held, and
  // this point, 10 columns right of the left edge, would be lost.
  EXPECT_TRUE(rect_contains_screen_point(edge, std::numeric_limits<std::int32_t>::max(), 5));
}

TEST(WindowGeometry, APointIsOnADisplayOnlyInsideTheBoundsOfAKnownOne) {
  const DisplayInfo displays[] = {{true, 0, 0, 1920, 1080, 1.0}, {true, 1920, -200, 1280, 1024, 1.0},
                                  {false, 5000, 0, 100, 100, 1.0}};
  // The second display ends at column 1920 + 1280 - 1 = 3199 and row -200 + 1024 - 1 = 823. The
  // point (5050, 50) fits the third one's numbers, but that display is marked unknown and does not
  // count.
  const std::tuple<std::int32_t, std::int32_t, bool> cases[] = {
      {10, 10, true}, {1919, 1079, true}, {1920, -200, true}, {3199, 823, true}, {1920, 824, false},
      {1000, 1080, false}, {-1, 5, false}, {5050, 50, false},
  };
  for (const auto& [x, y, on] : cases) EXPECT_EQ(point_on_any_display(displays, x, y), on) << x << "," << y;
  EXPECT_FALSE(point_on_any_display({}, 10, 10));
}

// Two monitors side by side, the second one lower; a third whose bounds the
// window system does not tell.
constexpr DisplayInfo kMonitors[] = {
    {true, 0, 0, 1920, 1080, 1.0}, {true, 1920, 100, 1280, 1024, 1.0}, {false, 3200, 0, 500, 500, 1.0}};

// The point looked up is half the width to the right of the place and 16 below it, so a place at
// (100, 50) with width 800 is judged by (500, 66).
TEST(WindowGeometry, AWindowIsOnScreenWhileItsTitleBarCentreLiesOnAMonitor) {
  struct Row {
    std::optional<WindowPlace> place;
    bool on;
  };
  // Places close to this value make the sums x + 400 and y + 16 leave the 32-bit range, where a
  // wrapped result would be negative.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const Row rows[] = {
      {std::nullopt, true},                  // no place recorded
      {WindowPlace{100, 50, 800}, true},     // (500, 66)
      {WindowPlace{2799, 500, 800}, true},   // (3199, 516): the last monitor's last column
      {WindowPlace{2800, 500, 800}, false},  // (3200, 516): just off its right edge
      {WindowPlace{1600, 60, 800}, false},   // (2000, 76): above the lower monitor, right of the first
      {WindowPlace{1600, 84, 800}, true},    // (2000, 100)
      {WindowPlace{-500, 0, 800}, false},    // (-100, 16)
      {WindowPlace{kMax - 10, 0, 800}, false},
      {WindowPlace{0, kMax - 4, 800}, false},  // y + 16 passes the 32-bit range
  };
  for (const Row& row : rows) {
    EXPECT_EQ(window_origin_on_screen(kMonitors, row.place), row.on)
        << (row.place ? std::to_string(row.place->x) + "," + std::to_string(row.place->y) : "none");
  }
  // With no monitors a recorded place is off screen; only a missing place passes without a lookup.
  EXPECT_FALSE(window_origin_on_screen({}, WindowPlace{0, 0, 800}));
}

TEST(WindowGeometry, AWindowWhoseTitleBarLeftEveryMonitorGoesToItsDisplaysCorner) {
  StillWindow w;
  w.position = {{2800, 500}};
  w.display = kMonitors[1];
  // The title bar's centre is at (3200, 516), one column past the second monitor, whose corner the
  // window must then take.
  bring_title_bar_on_screen(w, kMonitors, 800);
  EXPECT_EQ(w.position, (std::pair<std::int32_t, std::int32_t>{1920, 100}));
  // With its own display unknown, the main one.
  w.position = {{2800, 500}};
  w.display = DisplayInfo{};
  bring_title_bar_on_screen(w, kMonitors, 800);
  EXPECT_EQ(w.position, (std::pair<std::int32_t, std::int32_t>{0, 0}));
  // A title bar that is on screen stays where it is.
  w.position = {{2799, 500}};
  // One column further left the centre is (3199, 516), still on the monitor, so the position must
  // not change.
  bring_title_bar_on_screen(w, kMonitors, 800);
  EXPECT_EQ(w.position, (std::pair<std::int32_t, std::int32_t>{2799, 500}));
}

TEST(WindowGeometry, ADefaultWindowTooLargeForTheScreenIsCutAndCentred) {
  const auto fitted = [](std::uint32_t width, std::uint32_t height, const ScreenArea& area) {
    WindowAttributes attrs;
    attrs.width = width;
    attrs.height = height;
    attrs.min_width = 960;
    attrs.min_height = 640;
    // The last argument is the margin kept free on each side, so the largest size is the area less
    // 128 in both directions.
    fit_into_area(attrs, area, 64);
    return attrs;
  };
  // Scale 2 on a 1080-line screen with a 30-line panel at its top.
  const WindowAttributes cut = fitted(1800, 1280, {.x = 0, .y = 30, .width = 1920, .height = 1050});
  // 1920 - 2 * 64 = 1792 and 1050 - 2 * 64 = 922. The position is half of what remains, counted
  // from the area's own corner: 64 across, and 30 + 64 = 94 down.
  EXPECT_EQ(cut.width, 1792U);
  EXPECT_EQ(cut.height, 922U);
  EXPECT_EQ(cut.position, (std::pair<std::int32_t, std::int32_t>{64, 94})) << "centred in the usable area";

  // The limits are 2432 by 1312 here, so both wanted sizes pass uncut.
  const WindowAttributes fits = fitted(1800, 1280, {.x = 0, .y = 0, .width = 2560, .height = 1440});
  EXPECT_EQ(fits.height, 1280U);
  EXPECT_EQ(fits.position, std::nullopt) << "a window that fits keeps the system's placement";

  // The margins would leave 672 by 472, less than the minimum of 960 by 640. The window then
  // exceeds the area, and centring would give x = 1920 + (800 - 960) / 2 = 1840, left of the area;
  // it starts at the area's corner instead.
  const WindowAttributes tiny = fitted(1800, 1280, {.x = 1920, .y = 0, .width = 800, .height = 600});
  EXPECT_EQ(tiny.width, 960U) << "never below the minimum size";
  EXPECT_EQ(tiny.height, 640U);
  EXPECT_EQ(tiny.position, (std::pair<std::int32_t, std::int32_t>{1920, 0}));
}

}  // namespace
}  // namespace quorin::platform
