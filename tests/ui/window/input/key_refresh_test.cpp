// What a key press does to the hover and the pointer shape under a pointer
// that does not move.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "store/quickbar/quick_bar.h"
#include "support/test_keys.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/input/pointer_events.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using platform::CursorIcon;
using platform::KeyCode;
using quorin::testing::press;

// One 800 x 600 window, quick bar hidden, on a folder of three files.
class KeyRefresh : public quorin::testing::HostedWindowTest {
 protected:
  KeyRefresh() {
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    for (const char* name : {"fa.txt", "fi.txt", "fo.txt"}) dir.write(name, "x");
    open_window(dir.path().string());
  }

  Rect pane_rect() { return layout_panes(ui, window_pane_area(window()).content).rects.front().rect; }
  void rest_pointer_at(std::pair<float, float> point) {
    ui.pointer_x = point.first;
    ui.pointer_y = point.second;
    window_pointer_moved(window());
  }
  KeyConsumer key(KeyCode code, std::string text = {}, std::uint32_t modifiers = 0) {
    ui.keyboard.modifiers = modifiers;
    return handle_window_key(window(), press(code, std::move(text)));
  }
  // The middle of the n-th row of the details list.
  std::pair<float, float> on_row(std::size_t n) {
    const Rect r = pane_rect();
    const DetailsListGeometry g = details_list_geometry(pane(), r.width, r.height);
    return {r.x + g.columns.margin + 40.0F, r.y + g.list_top + g.row_height * (static_cast<float>(n) + 0.5F)};
  }
};

// Typing a letter filters the rows; the row that now lies under the still
// pointer is hovered, as it would be had the pointer just moved there.
TEST_F(KeyRefresh, ATypedFilterHoversTheRowUnderTheStillPointer) {
  rest_pointer_at(on_row(1));
  ASSERT_EQ(tab().hovered_row, std::optional<std::size_t>(1));
  EXPECT_EQ(key(KeyCode::KeyF, "f"), KeyConsumer::TypeToFilter);
  EXPECT_EQ(tab().hovered_row, std::optional<std::size_t>(1)) << "f keeps all three rows";
  EXPECT_EQ(key(KeyCode::KeyI, "i"), KeyConsumer::PaneFilter);
  EXPECT_EQ(tab().rows.size(), 1u);
  EXPECT_EQ(tab().hovered_row, std::nullopt) << "fi leaves no row under the pointer";
}

// A menu opened and closed by keys takes the pointer's shape with it: over
// the filter box the pointer is a text cursor, over the menu's empty part an
// arrow.
TEST_F(KeyRefresh, KeysThatOpenAndCloseAMenuChangeThePointerShape) {
  const Rect r = pane_rect();
  const ToolbarLayout toolbar = pane_toolbar_layout(pane(), r.width, r.height);
  const Rect& box = toolbar.filter_box;
  rest_pointer_at({r.x + box.x + box.width / 2, r.y + box.y + box.height / 2});
  ASSERT_EQ(host.cursor, CursorIcon::Text);
  key(KeyCode::F10, {}, platform::kModShift);
  ASSERT_TRUE(ui.context_menu.open);
  EXPECT_EQ(host.cursor, CursorIcon::Default);
  key(KeyCode::Escape);
  ASSERT_FALSE(ui.context_menu.open);
  EXPECT_EQ(host.cursor, CursorIcon::Text);
}

}  // namespace
}  // namespace quorin::ui
