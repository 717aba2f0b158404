#include "ui/window/frame/item_move_walks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/settings/settings_reset.h"
#include "support/temp_dir.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

struct Files : quorin::testing::TempDir {
  Files() {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) write(name, "x");
  }
};

class ItemMoveWalks : public ::testing::Test {
 protected:
  void SetUp() override {
    store::reset_all_settings_for_tests();
    tab().view_mode = fs::ViewMode::Icons;
  }
  void TearDown() override { store::reset_all_settings_for_tests(); }

  Tab& tab() { return active_tab(focused_pane(ui)); }
  std::vector<PaneRect> shown(float width) const {
    return {PaneRect{.pane_id = ui.focused_pane_id, .rect = Rect{0, 0, width, 600}}};
  }

  Files dir;
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, dir.path().string(), [] {}, 800.0F);
};

// A narrower pane reflows the grid: items that change slot start their
// glide, unless the tab's texts were just shaped again for a new font or
// scale (then they take their slots in place, and the flag lasts a frame).
TEST_F(ItemMoveWalks, AReflowStartsGlidesExceptRightAfterARelabel) {
  for (const bool relabelled : {false, true}) {
    tab().item_moves.items.clear();
    EXPECT_FALSE(sync_item_moves(ui.pane_root, shown(800.0F))) << "first sight: every item at rest";
    ASSERT_EQ(tab().item_moves.items.size(), 5U);
    tab().relabelled = relabelled;
    EXPECT_EQ(sync_item_moves(ui.pane_root, shown(300.0F)), !relabelled);
    clear_one_frame_flags(ui.pane_root);
    EXPECT_FALSE(tab().relabelled);
    EXPECT_EQ(animate_item_moves(ui.pane_root, 0.016F), !relabelled);
  }
}

// A pane the frame does not lay out draws nothing: its tabs keep no items.
TEST_F(ItemMoveWalks, APaneNotShownKeepsNoItems) {
  sync_item_moves(ui.pane_root, shown(800.0F));
  ASSERT_FALSE(tab().item_moves.items.empty());
  sync_item_moves(ui.pane_root, {});
  EXPECT_TRUE(tab().item_moves.items.empty());
}

}  // namespace
}  // namespace quorin::ui
