#include <gtest/gtest.h>

#include "app/app_command.h"
#include "app/app_window.h"
#include "app/fake_window_system.h"

namespace quorin::app {
namespace {

// Only a change of the focus draws the window again; the first window to
// lose the focus to a second one is drawn once, the second once.
TEST(WindowFocusFlag, AChangeIsStoredAndDrawnAgainASameValueIsNot) {
  App app = testing::make_app({1, 2});
  AppWindow& first = *app.windows[0];
  AppWindow& second = *app.windows[1];
  EXPECT_TRUE(set_window_focused(first, true));
  EXPECT_FALSE(set_window_focused(first, true));
  EXPECT_TRUE(first.focused);
  EXPECT_EQ(testing::fake_window(first).redraws, 1);

  EXPECT_TRUE(set_window_focused(first, false));
  EXPECT_TRUE(set_window_focused(second, true));
  EXPECT_FALSE(first.focused);
  EXPECT_EQ(testing::fake_window(first).redraws, 2);
  EXPECT_EQ(testing::fake_window(second).redraws, 1);
  EXPECT_EQ(focused_window_index(app), 1U);
}

}  // namespace
}  // namespace quorin::app
