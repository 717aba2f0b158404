/*
 * Checks what a window gives up when the focus goes to another program or the pointer leaves it.
 * The first test opens or holds several things at once and then makes a single window_focus_lost
 * call; the second calls window_cursor_left with and without a held button.
 */
#include "ui/window/input/window_focus.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "store/quickbar/quick_bar.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/overlays/menus/row_menu_openers.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/input/pointer_events.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

// One window on folder "a" whose focus goes to another program while
// things are open or held.
class WindowFocus : public quorin::testing::HostedWindowTest {
 protected:
  WindowFocus() {
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    // Tags are reset before and after each test, so the "Work" tag made below neither meets
    // leftovers nor outlives its test.
    store::reset_tag_store_for_tests();
    dir.write("a/old.txt", "x");
    open_window(at("a"));
  }
  ~WindowFocus() override { store::reset_tag_store_for_tests(); }
};

TEST_F(WindowFocus, LosingTheFocusClosesMenusCommitsTheRenameAndEndsSidebarDrags) {
  ASSERT_TRUE(begin_inline_rename(ui, at("a/old.txt"), fonts));
  ui.inline_rename->editor.field.text = "new.txt";
  ui.context_menu.open = true;
  pane().history_open = true;
  Sidebar& s = *ui.sidebar;
  s = new_sidebar(fonts);
  store::change_tags([](store::TagStore& t) { store::create_tag(t, "Work", {}); });
  // The menu is opened by row index, so the tag must exist and the rows must be rebuilt before
  // index 0 means anything.
  refresh_tag_rows(s, fonts);
  ASSERT_TRUE(open_tag_menu(s, 0, fonts));
  s.splitter_active = true;
  s.scrollbar_axis = ScrollbarAxis::Vertical;

  window_focus_lost(window());
  EXPECT_FALSE(ui.context_menu.open);
  EXPECT_FALSE(pane().history_open);
  EXPECT_FALSE(ui.inline_rename);
  EXPECT_TRUE(std::filesystem::exists(at("a/new.txt"))) << "the typed name is kept, not thrown away";
  EXPECT_FALSE(s.tag_menu);
  EXPECT_FALSE(s.splitter_active);
  EXPECT_EQ(s.scrollbar_axis, ScrollbarAxis::None);
}

TEST_F(WindowFocus, ThePointerLeavingChangesNothingWhileAPressHoldsIt) {
  ui.pointer_x = 200;
  ui.pointer_y = 200;
  // While a button is held the position must survive, so that a drag can go on outside the window.
  ui.pointer.pressed_button = PressedButton{0, 0};
  window_cursor_left(window());
  EXPECT_EQ(ui.pointer_x, 200);
  ui.pointer.pressed_button.reset();
  window_cursor_left(window());
  EXPECT_NE(ui.pointer_x, 200) << "nothing holds it now: it is put far away";
}

}  // namespace
}  // namespace quorin::ui
