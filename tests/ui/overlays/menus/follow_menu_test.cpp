/*
 * Checks the size, position, hit testing and closing of the follow menu, and how a preview tab is
 * reset when it gets a new target. The menus are built by hand with fixed label widths, so the
 * expected numbers don't depend on a font. follow_menu_rect() gives the box, and
 * follow_menu_row_at() maps a point to an item through the same box and the scroll.
 */
#include "ui/overlays/menus/follow_menu.h"

#include <memory>

#include <gtest/gtest.h>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/preview_view.h"
#include "text/text_layout.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// The width is put straight on a single layout run, without shaping the text, so a test decides
// exactly how wide a label is.
ui::TabLabel tab_label_of_width(float width) {
  auto layout = std::make_shared<text::TextLayout>();
  layout->runs.push_back(text::LayoutRun{.width = width});
  return ui::TabLabel{.text = "x", .layout = std::move(layout)};
}

FollowMenu menu_with(std::size_t items, float widest) {
  FollowMenu menu{.open = true, .items = {}, .anchor_x = 100.0F, .anchor_y = 50.0F, .scroll = 0};
  // Just the first item gets the wide label and the rest are 40 wide, so the menu's width has to
  // come from its widest item.
  for (std::size_t i = 0; i < items; ++i) menu.items.push_back(FollowMenuItem{.label = tab_label_of_width(i == 0 ? widest : 40.0F)});
  return menu;
}

TEST(FollowMenu, SizeFollowsTheItemsAndScrollsPastTwelve) {
  struct Case {
    std::size_t items;
    float widest;
    float width;
    float height;
  };
  // Width is the widest label plus 20: 200 gives 220, or 232 with the scrollbar, while 50 gives 70
  // and is raised to 180. Height is 24 per visible row plus 4 above and below: 3 rows give 80, 12
  // give 296, and none leave 8.
  for (const Case c : {Case{30, 200.0F, 232.0F, 296.0F},  // 12 rows, + 12 for the scrollbar
                       Case{3, 200.0F, 220.0F, 80.0F},
                       Case{3, 50.0F, 180.0F, 80.0F},  // never narrower than 180
                       Case{0, 0.0F, 180.0F, 8.0F}}) {
    SCOPED_TRACE(c.items);
    const Rect r = follow_menu_rect(menu_with(c.items, c.widest), 1000.0F, 800.0F);
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
    EXPECT_EQ(r.x, 100.0F);
    EXPECT_EQ(r.y, 54.0F);  // 4 px below the anchor
  }
}

TEST(FollowMenu, StaysInsideTheWindowAndFindsRowsWithTheScroll) {
  FollowMenu menu = menu_with(30, 200.0F);
  menu.anchor_x = 950.0F;
  menu.anchor_y = 700.0F;
  const Rect r = follow_menu_rect(menu, 1000.0F, 800.0F);
  // Unclamped, the menu would start at 950, 704 and run past both edges; an 8 px margin pushes it
  // back to 760, 496.
  EXPECT_EQ(r.x, 1000.0F - 8.0F - 232.0F);
  EXPECT_EQ(r.y, 800.0F - 8.0F - 296.0F);

  EXPECT_EQ(follow_menu_row_at(menu, 1000.0F, 800.0F, r.x + 1, r.y + 4), 0U);
  // Row 11 covers offsets 268 to 291 from the top of the box. Offset 292, tested next, is already
  // in the bottom padding and hits nothing.
  EXPECT_EQ(follow_menu_row_at(menu, 1000.0F, 800.0F, r.x + 1, r.y + 4 + 24 * 11 + 23), 11U);
  EXPECT_EQ(follow_menu_row_at(menu, 1000.0F, 800.0F, r.x + 1, r.y + 4 + 24 * 12), std::nullopt);
  EXPECT_EQ(follow_menu_row_at(menu, 1000.0F, 800.0F, r.x - 1, r.y + 10), std::nullopt);
  menu.scroll = 99;  // at most items - 12
  // With 30 items and 12 visible, the largest usable scroll is 18, so the top row is item 18
  // although 99 is stored.
  EXPECT_EQ(follow_menu_row_at(menu, 1000.0F, 800.0F, r.x + 1, r.y + 4), 18U);

  close_follow_menu(menu);
  EXPECT_FALSE(menu.open);
  EXPECT_TRUE(menu.items.empty());
}

// Escape and a right click close an open menu and do nothing else; on a
// closed one they find nothing to close.
TEST(FollowMenu, ClosingOnlyWhenOpen) {
  UiState ui = new_ui_state(ui::TabContext{}, "/", [] {}, 800.0F);
  EXPECT_FALSE(close_follow_menu_if_open(ui.follow_menu));
  ui.follow_menu = menu_with(3, 60.0F);
  ui.follow_menu.scroll = 1;
  EXPECT_TRUE(close_follow_menu_if_open(ui.follow_menu));
  EXPECT_FALSE(ui.follow_menu.open);
  EXPECT_TRUE(ui.follow_menu.items.empty());
  EXPECT_FALSE(close_follow_menu_if_open(ui.follow_menu));
}

// A new target leaves nothing of the old source: no item taken from a
// followed pane, no selection, even when the target is the same again.
TEST(PreviewTarget, ANewTargetStartsThePreviewOver) {
  fs::FileTab tab;
  tab.preview = std::make_unique<fs::PreviewView>();
  tab.preview->follow.kind = fs::PreviewFollow::Kind::Focus;
  tab.preview->taken_item = "/a/b.txt";
  tab.text_selection.set = true;
  tab.sheet_selection.set = true;
  fs::PreviewFollow pin;
  pin.kind = fs::PreviewFollow::Kind::Pin;
  pin.path = "/a/c.pdf";
  for (int round = 0; round < 2; ++round) {
    fs::set_preview_tab_target(tab, pin);
    EXPECT_EQ(tab.preview->follow, pin);
    EXPECT_FALSE(tab.preview->taken_item);
    EXPECT_FALSE(tab.text_selection.set);
    EXPECT_FALSE(tab.sheet_selection.set);
    // Marks a selection again, so that the second round, whose target equals the current one,
    // still has something to clear.
    tab.text_selection.set = true;
  }
}

}  // namespace
}  // namespace quorin::ui
