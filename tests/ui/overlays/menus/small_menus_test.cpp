/*
 * Pins down the labels, panel rectangles and hit results of three small menus: drop confirmation,
 * text context and main menu. The labels are shaped first; panel size and hit results then follow
 * from that list and the menu's position, so nothing has to be drawn.
 */
#include "ui/overlays/menus/small_menus.h"

#include <gtest/gtest.h>

#include <vector>

#include "fs/english_texts.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"

namespace quorin::ui {
namespace {

class SmallMenusTest : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();

  // shows_second keeps its default, so the first list, with three rows, sets the panel height.
  SmallMenu drop_menu(float x, float y) {
    SmallMenuLists lists = drop_menu_items(fonts);
    SmallMenu m;
    m.open = true;
    m.anchor_x = x;
    m.anchor_y = y;
    m.items = std::move(lists.first);
    m.second_items = std::move(lists.second);
    return m;
  }
};

TEST_F(SmallMenusTest, ListsInTheirLanguage) {
  const SmallMenuLists drop = drop_menu_items(fonts);
  ASSERT_EQ(drop.first.size(), 3u);
  EXPECT_EQ(text::layout_text(drop.first[1]), "Move here");
  EXPECT_EQ(text::layout_text(drop.second[0]), "Save here");
  const SmallMenuLists text_menu = text_menu_items(fonts);
  EXPECT_EQ(text::layout_text(text_menu.first[2]), "Word Wrap");
  EXPECT_EQ(text::layout_text(text_menu.second[0]), "Copy Cell Contents");
  const auto main = main_menu_items(fonts);
  ASSERT_EQ(main.size(), 2u);
  EXPECT_EQ(text::layout_text(main[0]), "Settings");
  EXPECT_EQ(text::layout_text(main[1]), "Plugins");
}

TEST_F(SmallMenusTest, PanelsStayInsideTheWindow) {
  struct Case {
    float anchor_x, anchor_y, window_w, window_h;
    Rect expected;
  };
  // 3 items: 28 × 3 + 8 = 92 high.
  const Case cases[] = {
      {100, 100, 800, 600, Rect{100, 100, 184, 92}},
      {790, 590, 800, 600, Rect{612, 504, 184, 92}},  // shifted in, 4 px margin
      {50, 50, 150, 600, Rect{4, 50, 184, 92}},       // narrower than 192: at x = 4
      {0, 0, 800, 600, Rect{4, 4, 184, 92}},
  };
  for (const Case& c : cases) {
    // The 4 px minimum wins over the far edge: x = 790 gives 800 - 184 - 4 = 612, while a 150 px
    // window would give -38 and ends at 4.
    EXPECT_EQ(drop_confirm_menu_rect(drop_menu(c.anchor_x, c.anchor_y), c.window_w, c.window_h), c.expected)
        << c.anchor_x << "," << c.anchor_y;
  }
  SmallMenu two = drop_menu(790, 590);
  two.shows_second = true;
  // The list that shows sets the height, 28 × 2 + 8 = 64, and this menu is 148 wide, so x = 800 -
  // 148 - 4 = 648.
  EXPECT_EQ(text_context_menu_rect(two, 800, 600), (Rect{648, 532, 148, 64}));
}

TEST_F(SmallMenusTest, PressesOnItemsMarginsAndOutside) {
  const SmallMenu m = drop_menu(100, 100);
  using K = SmallMenuHit::Kind;
  // Index -1 is what (102 - 104) / 28 gives when rounded down; rounding towards zero would give 0,
  // the first row.
  EXPECT_EQ(drop_menu_hit(m, 800, 600, 150, 102), (SmallMenuHit{K::Panel, -1}));  // the top margin
  EXPECT_EQ(drop_menu_hit(m, 800, 600, 150, 104), (SmallMenuHit{K::Item, 0}));
  // Rows end at 104 + 84 = 188, so 187 is still on item 2 and 189 is past them, with index 3.
  EXPECT_EQ(drop_menu_hit(m, 800, 600, 150, 104 + 28 * 2 + 27), (SmallMenuHit{K::Item, 2}));
  EXPECT_EQ(drop_menu_hit(m, 800, 600, 150, 189), (SmallMenuHit{K::Panel, 3}));  // the bottom margin
  EXPECT_EQ(drop_menu_hit(m, 800, 600, 99, 120).kind, K::Outside);
  SmallMenu closed = m;
  closed.open = false;
  // The point lies on row 0, but a closed menu takes no hit.
  EXPECT_EQ(text_menu_hit(closed, 800, 600, 150, 110).kind, K::Outside);
}

TEST_F(SmallMenusTest, MainMenuButtonThenItems) {
  SmallMenu m;
  m.items = main_menu_items(fonts);
  const float row = 30;
  const Rect button = main_menu_button_rect(row);
  EXPECT_EQ(button, (Rect{2, 2, 40, 30}));
  const Rect panel = main_menu_rect(m.items, row);
  EXPECT_EQ(panel.y, 34);
  // The width follows the shaped labels, so just its 168 px minimum is checked here.
  EXPECT_GE(panel.width, 168);
  EXPECT_EQ(panel.height, 64);
  using K = MainMenuHit::Kind;
  EXPECT_EQ(main_menu_hit(m, row, 10, 10).kind, K::Button);
  EXPECT_EQ(main_menu_hit(m, row, 10, 40).kind, K::Nothing);  // closed
  m.open = true;
  EXPECT_EQ(main_menu_hit(m, row, 10, 36).kind, K::Nothing);  // the margin
  EXPECT_EQ(main_menu_hit(m, row, 10, 40), (MainMenuHit{K::Item, 0}));
  EXPECT_EQ(main_menu_hit(m, row, 10, 34 + 4 + 28 + 1), (MainMenuHit{K::Item, 1}));
  // Rows run from 38 to 94 and the panel to 98; its margins count as Nothing, where the drop menu
  // reports Panel.
  EXPECT_EQ(main_menu_hit(m, row, 10, 34 + 63).kind, K::Nothing);

  // One short item: the narrowest menu.
  const std::vector<text::TextLayout> one = {text::shape_text(fonts, "Go", 400, 14, 22)};
  EXPECT_EQ(main_menu_rect(one, row), (Rect{2, 34, 168, 36}));
}

}  // namespace
}  // namespace quorin::ui
