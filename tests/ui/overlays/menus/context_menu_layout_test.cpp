#include "ui/overlays/menus/context_menu_layout.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "text/pinned_fonts.h"
#include "text/shape_text.h"

namespace quorin::ui {
namespace {

// Menus of short items; `layout` lays them out in a window of the given size.
class MenuLayout : public ::testing::Test {
 protected:
  text::FontContext fonts = text::testing::pinned_fonts();

  MenuItem item(std::string_view label) { return new_plain_item(fonts, label); }

  // `n` items named "Item 0".. with separators before the indices listed.
  ContextMenu menu_of(std::size_t n, std::vector<std::size_t> separators_before = {}) {
    std::vector<MenuItem> items;
    for (std::size_t i = 0; i < n; ++i) {
      if (std::find(separators_before.begin(), separators_before.end(), i) != separators_before.end()) {
        items.push_back(menu_separator());
      }
      items.push_back(item("Item " + std::to_string(i)));
    }
    ContextMenu menu;
    menu.texts = shape_context_menu_texts(fonts);
    set_menu_items(menu, std::move(items));
    menu.open = true;
    return menu;
  }

  // A root of four items whose second opens a submenu of `children` items.
  ContextMenu with_submenu(std::size_t children) {
    ContextMenu menu = menu_of(4);
    menu.items[1].submenu = std::vector<MenuItem>{};
    for (std::size_t i = 0; i < children; ++i) menu.items[1].submenu->push_back(item("Child " + std::to_string(i)));
    menu.open_path = {1};
    return menu;
  }
};

TEST_F(MenuLayout, RootHeightSumsRowsSeparatorsPaddingAndHeaderRows) {
  ContextMenu menu = menu_of(3, {1, 2});  // A, sep, B, sep, C
  menu.anchor_x = 100;
  menu.anchor_y = 50;
  auto panels = layout_menu_panels(menu, 800, 600);
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_FLOAT_EQ(panels[0].height, 30 + 3 * 26 + 2 * 9 + 8);
  EXPECT_FLOAT_EQ(panels[0].search_height, 30);
  EXPECT_FLOAT_EQ(panels[0].title_height, 0);
  EXPECT_FLOAT_EQ(panels[0].width, 168);  // short labels: the minimum width
  EXPECT_FLOAT_EQ(panels[0].x, 100);
  EXPECT_FLOAT_EQ(panels[0].y, 50);
  EXPECT_EQ(panels[0].rows.size(), 5u);

  menu.no_search_row = true;
  menu.title = text::shape_ui_text(fonts, "3 items", 4096);
  panels = layout_menu_panels(menu, 800, 600);
  EXPECT_FLOAT_EQ(panels[0].height, 22 + 3 * 26 + 2 * 9 + 8);
  EXPECT_FLOAT_EQ(panels[0].rows_top(), 50 + 22 + 4);
}

TEST_F(MenuLayout, EmptyLoadingAndOverlongMenus) {
  ContextMenu empty = menu_of(0);
  empty.no_search_row = true;
  auto panels = layout_menu_panels(empty, 800, 600);
  EXPECT_FLOAT_EQ(panels[0].height, 34);
  EXPECT_TRUE(panels[0].rows.empty());

  ContextMenu loading = menu_of(5);
  loading.loading = true;
  panels = layout_menu_panels(loading, 800, 600);
  EXPECT_TRUE(panels[0].loading);
  EXPECT_TRUE(panels[0].rows.empty());
  EXPECT_FLOAT_EQ(panels[0].height, 30 + 34);

  ContextMenu wide = menu_of(1);
  wide.items[0] = item(std::string(300, 'W'));
  EXPECT_FLOAT_EQ(layout_menu_panels(wide, 800, 600)[0].width, 440);
}

TEST_F(MenuLayout, ListWindowInAShortWindow) {
  ContextMenu menu = menu_of(10);
  menu.no_search_row = true;  // A = 100 - 16 = 84: three rows
  auto panels = layout_menu_panels(menu, 400, 100);
  EXPECT_EQ(panels[0].max_scroll, 7u);
  EXPECT_EQ(panels[0].rows, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_FLOAT_EQ(panels[0].height, 3 * 26 + 8);

  menu.scroll = {99};  // a stale offset is cut to the last full window
  panels = layout_menu_panels(menu, 400, 100);
  EXPECT_EQ(panels[0].scroll_offset, 7u);
  EXPECT_EQ(panels[0].rows, (std::vector<std::size_t>{7, 8, 9}));

  ContextMenu tiny = menu_of(2);  // the window is lower than one row: one row still shows
  tiny.no_search_row = true;
  panels = layout_menu_panels(tiny, 400, 20);
  EXPECT_EQ(panels[0].rows.size(), 1u);
  EXPECT_EQ(panels[0].max_scroll, 1u);
}

TEST_F(MenuLayout, KeptInsideTheWindow) {
  ContextMenu menu = menu_of(3);
  menu.anchor_x = 790;
  menu.anchor_y = 590;
  auto p = layout_menu_panels(menu, 800, 600)[0];
  EXPECT_FLOAT_EQ(p.x + p.width, 796);
  EXPECT_FLOAT_EQ(p.y + p.height, 596);

  menu.anchor_x = -50;
  menu.anchor_y = -50;
  p = layout_menu_panels(menu, 800, 600)[0];
  EXPECT_FLOAT_EQ(p.x, 4);
  EXPECT_FLOAT_EQ(p.y, 4);

  p = layout_menu_panels(menu, 100, 60)[0];  // larger than the window
  EXPECT_FLOAT_EQ(p.x, 4);
  EXPECT_FLOAT_EQ(p.y, 4);
}

TEST_F(MenuLayout, SubmenuBesideItsParentRow) {
  ContextMenu menu = with_submenu(2);
  menu.anchor_x = 100;
  menu.anchor_y = 50;
  auto panels = layout_menu_panels(menu, 800, 600);
  ASSERT_EQ(panels.size(), 2u);
  const MenuPanel& root = panels[0];
  const MenuPanel& sub = panels[1];
  EXPECT_EQ(sub.parent_path, (std::vector<std::size_t>{1}));
  EXPECT_FLOAT_EQ(sub.x, root.x + root.width - 3);
  EXPECT_FLOAT_EQ(sub.y, 50 + 30 + 4 + 26 - 4);  // the parent row's top, less the padding
  EXPECT_FLOAT_EQ(sub.height, 2 * 26 + 8);
  EXPECT_FLOAT_EQ(sub.search_height, 0);

  menu.anchor_x = 800;  // the root sits at the right edge: the submenu opens to the left
  panels = layout_menu_panels(menu, 800, 600);
  EXPECT_FLOAT_EQ(panels[1].x, panels[0].x - panels[1].width + 3);

  menu = with_submenu(20);  // near the bottom: the long submenu is lifted inside the window
  menu.anchor_y = 590;
  panels = layout_menu_panels(menu, 800, 600);
  EXPECT_FLOAT_EQ(panels[1].y + panels[1].height, 596);
}

TEST_F(MenuLayout, SubmenuChainStops) {
  ContextMenu empty = with_submenu(0);
  empty.open_path = {1, 0};
  auto panels = layout_menu_panels(empty, 800, 600);
  ASSERT_EQ(panels.size(), 2u);  // the "(Empty)" panel ends the chain
  EXPECT_FLOAT_EQ(panels[1].height, 34);
  EXPECT_TRUE(panels[1].rows.empty());

  ContextMenu scrolled = with_submenu(2);
  scrolled.no_search_row = true;
  scrolled.scroll = {2};  // rows 2 and 3 drawn: the parent row 1 is out of view
  panels = layout_menu_panels(scrolled, 400, 74);
  EXPECT_EQ(panels[0].rows, (std::vector<std::size_t>{2, 3}));
  EXPECT_EQ(panels.size(), 1u);

  ContextMenu on_separator = menu_of(3, {1});
  on_separator.open_path = {1};
  EXPECT_EQ(layout_menu_panels(on_separator, 800, 600).size(), 1u);
}

TEST_F(MenuLayout, HitTestAgreesWithTheRows) {
  ContextMenu menu = with_submenu(3);
  menu.items.insert(menu.items.begin() + 3, menu_separator());  // Item 0, Item 1 ▸, Item 2, sep, Item 3
  set_menu_items(menu, std::move(menu.items));
  menu.open = true;
  menu.open_path = {1};
  menu.anchor_x = 100;
  menu.anchor_y = 100;
  const auto panels = layout_menu_panels(menu, 800, 600);
  ASSERT_EQ(panels.size(), 2u);
  const float rows = panels[0].rows_top();  // 134
  const float sub_x = panels[1].x;
  using K = MenuHit::Kind;
  struct Case {
    float x, y;
    K kind;
    std::vector<std::size_t> path;
  };
  for (const Case& c : std::vector<Case>{
           {110, 110, K::Panel, {}},                  // search row
           {110, rows + 1, K::Item, {0}},             // first row
           {110, rows + 26 + 25, K::Item, {1}},       // last pixel of the second row
           {110, rows + 3 * 26 + 4, K::Panel, {}},    // separator
           {110, rows + 3 * 26 + 9, K::Item, {4}},    // the row after it
           {110, rows - 2, K::Panel, {}},             // top padding
           {50, rows + 1, K::Outside, {}},
           {sub_x + 1, rows + 26 + 1, K::Item, {1, 0}},  // where the submenu overlaps its parent
           {sub_x + 5, rows + 2 * 26 + 1, K::Item, {1, 1}},
       }) {
    const MenuHit hit = hit_test_menu(menu, 800, 600, c.x, c.y);
    EXPECT_EQ(hit.kind, c.kind) << c.x << "," << c.y;
    EXPECT_EQ(hit.path, c.path) << c.x << "," << c.y;
  }
  menu.open = false;
  EXPECT_EQ(hit_test_menu(menu, 800, 600, 110, rows + 1).kind, K::Outside);
}

}  // namespace
}  // namespace quorin::ui
