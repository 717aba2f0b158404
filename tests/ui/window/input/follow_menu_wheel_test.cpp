#include <gtest/gtest.h>

#include "ui/window/input/wheel_events.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

class FollowMenuWheel : public quorin::testing::HostedWindowTest {
 protected:
  FollowMenuWheel() {
    for (int i = 0; i < 40; ++i) dir.write("f" + std::to_string(100 + i) + ".txt", "x");
    open_window(dir.path().string());
    ui.pointer_x = 200.0;
    ui.pointer_y = 300.0;
  }

  void open_menu(std::size_t rows, std::size_t scroll) {
    ui.follow_menu = FollowMenu{.open = true, .items = std::vector<FollowMenuItem>(rows), .scroll = scroll};
  }
};

// Notch by notch the open menu's first row moves by one and keeps its last
// twelve rows shown; a menu that fits never moves, and the list behind it
// never scrolls.
TEST_F(FollowMenuWheel, TheOpenMenuScrollsByOneRowWithinItsRows) {
  struct Case {
    std::size_t rows, scroll;
    double dy;
    std::size_t expected;
  };
  for (const Case& c : {Case{15, 0, -1, 1}, Case{15, 2, -1, 3}, Case{15, 3, -1, 3}, Case{15, 2, 1, 1},
                        Case{15, 0, 1, 0}, Case{30, 10, -3, 11}, Case{6, 0, -1, 0}}) {
    open_menu(c.rows, c.scroll);
    window_mouse_wheel(window(), platform::ev::MouseWheel{.dy = c.dy});
    EXPECT_EQ(ui.follow_menu.scroll, c.expected) << c.rows << " rows from " << c.scroll << ", dy " << c.dy;
    EXPECT_TRUE(ui.follow_menu.open);
  }
  EXPECT_EQ(tab().list_scroll, 0.0F);
}

}  // namespace
}  // namespace quorin::ui
