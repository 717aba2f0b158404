/*
 * Checks how files dropped on a window are taken in: land_drop turns the drop's position and
 * modifier keys into a pending drag-in, a confirmation menu or a refusal. The fixture opens the
 * window on its folder, and the test calls land_drop directly three times on the same ui, so what
 * one drop leaves there is still present at the next.
 */
#include "app/events/drag_in_events.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/window/window_event.h"
#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_table.h"
#include "support/ui_window_fixture.h"
#include "ui/window/state/ui_state.h"

namespace quorin::app {
namespace {

// A window on folder "a" of a temporary folder; files come from "src" on
// the same volume.
class DragInDropTest : public quorin::testing::UiWindowTest {
 protected:
  DragInDropTest() {
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    dir.mkdir("a");
    dropped = dir.write("src/f", "x").string();
    open_window((dir.path() / "a").string());
  }
  std::string dropped;
  // The pane covers x 2 to 802 and y 2 to 602, so a drop at 300, 300 lands inside it.
  ui::PaneArea area{ui::Rect{2, 2, 800, 600}, 804, 604};
};

TEST_F(DragInDropTest, ADropOnAPaneBecomesThePendingDragInOfItsFolder) {
  store::drag_action_plain.set(0);
  std::vector<std::string> lines;
  const auto log = [&](base::LogLevel, std::string line) { lines.push_back(std::move(line)); };
  const std::string folder = (dir.path() / "a").string();
  // Control copies even on one volume.
  EXPECT_TRUE(land_drop(ui, ui::DroppedFiles{{dropped}, 300, 300, platform::kModControl}, area, log));
  ASSERT_TRUE(ui.drag_in.pending_drag_in);
  EXPECT_EQ(ui.drag_in.pending_drag_in->destination, folder);
  EXPECT_EQ(ui.drag_in.pending_drag_in->items, std::vector<std::string>{dropped});
  EXPECT_EQ(ui.drag_in.pending_drag_in->operation, ui::DragInOperation::Copy);
  EXPECT_EQ(ui.drag_in.pending_drag_in->promise_mode, 0);
  EXPECT_EQ(lines, std::vector<std::string>{"[quorin::ui::drag::drag_in] 拖入[落定]：copy 1 项 → " + folder});

  // Outside every pane: refused, nothing pending.
  ui.drag_in.pending_drag_in.reset();
  // Only x is out of range: 2000 lies past the pane's right edge at 802, while y 300 is still
  // within it.
  EXPECT_FALSE(land_drop(ui, ui::DroppedFiles{{dropped}, 2000, 300, 0}, area, log));
  EXPECT_FALSE(ui.drag_in.pending_drag_in);

  // "confirm" keeps the plain files for the drop confirmation menu.
  store::drag_action_plain.set(2);
  EXPECT_TRUE(land_drop(ui, ui::DroppedFiles{{dropped}, 300, 300, 0}, area, log));
  // The two pending fields exclude each other here: a drop awaiting confirmation fills
  // pending_drop and must leave pending_drag_in empty.
  EXPECT_FALSE(ui.drag_in.pending_drag_in);
  EXPECT_TRUE(ui.small_menus.drop_confirm.open);
  ASSERT_TRUE(ui.drag_in.pending_drop);
  EXPECT_EQ(ui.drag_in.pending_drop->items, std::vector<std::string>{dropped});
}

}  // namespace
}  // namespace quorin::app
