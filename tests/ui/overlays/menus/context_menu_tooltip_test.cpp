#include "ui/overlays/menus/context_menu_tooltip.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/menus/context_menu_layout.h"

namespace quorin::ui {
namespace {

constexpr int kMenuWinW = 800;
constexpr int kMenuWinH = 600;

class ContextMenuTooltipTest : public ::testing::Test {
 protected:
  ContextMenuTooltipTest() {
    std::vector<MenuItem> items;
    items.push_back(push_enabled_menu_item(fonts, "Rename", "rename"));
    items.push_back(push_enabled_menu_item(fonts, "Select All", "select_all"));
    items.push_back(push_enabled_menu_item(fonts, "Paste", "paste"));
    items.back().tooltip = "Nothing to paste\nCopy something first";
    menu.texts = shape_context_menu_texts(fonts);
    set_menu_items(menu, std::move(items));
    menu.open = true;
    menu.anchor_x = 100;
    menu.anchor_y = 50;
  }

  // The pointer on root row `row`.
  std::pair<float, float> on_row(std::size_t row) {
    const MenuPanel panel = layout_menu_panels(menu, kMenuWinW, kMenuWinH).at(0);
    return {panel.x + 20, panel.rows_top() + 26.0F * static_cast<float>(row) + 13};
  }
  std::optional<TooltipContent> target_line(std::size_t row) {
    const auto [x, y] = on_row(row);
    return context_menu_target_line(menu, kMenuWinW, kMenuWinH, x, y);
  }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  ContextMenu menu;
};

// A menu of one item names it over the entries that act on it; entries
// about the folder or the view, and menus of several items, have no such
// line. An entry's own tooltip is its lines, one per line break.
TEST_F(ContextMenuTooltipTest, TheTargetLineNamesTheOneItemOverEntriesActingOnIt) {
  menu.targets = {"/home/me/report final.pdf"};
  const auto line = target_line(0);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->lines, (std::vector<std::string>{"Target: report final.pdf"}));
  const MenuPanel panel = layout_menu_panels(menu, kMenuWinW, kMenuWinH).at(0);
  EXPECT_EQ(line->anchor, (Rect{panel.x, panel.rows_top(), panel.width, 26}));
  EXPECT_FALSE(target_line(1)) << "Select All is about the folder";

  menu.targets.push_back("/home/me/other.pdf");
  EXPECT_FALSE(target_line(0)) << "several items";
  menu.targets.clear();
  EXPECT_FALSE(target_line(0)) << "a blank-area menu";

  const auto [x, y] = on_row(2);
  const auto own = context_menu_tooltip(menu, kMenuWinW, kMenuWinH, x, y);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->lines, (std::vector<std::string>{"Nothing to paste", "Copy something first"}));
}

}  // namespace
}  // namespace quorin::ui
