/*
 * Checks the upkeep of a pane's tab strip: closing the tabs of hidden sidebar sections, scrolling
 * a requested tab into view and dropping the shaped rows of background tabs. The fixture's tests
 * change panes inside one UiState, run the function on that state and read the same panes back.
 * The scroll rule is also tested alone with plain numbers; the full pass needs layout_panes first,
 * because its rectangles feed lay_out_tab_strips.
 */
#include "ui/window/frame/tab_strip_phase.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "ui/views/file_view/row_shaping.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

Tab tab_on(const std::string& location) { return ui::build_file_tab(ui::TabContext{}, location, {}); }

std::vector<std::string> locations(const Pane& pane) {
  std::vector<std::string> out;
  for (const Tab& tab : pane.tabs) out.push_back(tab.location);
  return out;
}

// The leading colons matter: inside quorin::ui a bare testing names the helpers' namespace, not
// GoogleTest's. ctx must stay declared before ui, since members are initialised in that order and
// ui is built from ctx.
class TabStripPhaseTest : public ::testing::Test {
 protected:
  ui::TabContext ctx;
  UiState ui = new_ui_state(ctx, "/nowhere", {}, 800.0F);
};

TEST_F(TabStripPhaseTest, HidingASectionClosesEveryTabShowingItInEveryPane) {
  ui.pane_root = testing::split(testing::leaf(1), testing::leaf(2));
  const std::string books = fs::sidebar_section_location(2);
  const std::string places = fs::sidebar_section_location(3);
  const std::string tags = fs::sidebar_section_location(4);
  Pane& first = *find_pane(ui.pane_root, 1);
  first.tabs.clear();
  for (const std::string& at : {books, std::string("/a"), places, std::string("/b"), books}) {
    first.tabs.push_back(tab_on(at));
  }
  // Index 3 is /b. Closing the section tabs at 0 and 2 ahead of it has to move the active index
  // from 3 to 1, so that the same tab stays active.
  first.active = 3;
  Pane& second = *find_pane(ui.pane_root, 2);
  second.tabs.push_back(tab_on(tags));
  second.tabs.push_back(tab_on(places));

  // Slots 2 and 3 hidden; slot 4 shown.
  EXPECT_TRUE(close_hidden_section_tabs(ui, 0b01100, ctx));
  EXPECT_EQ(locations(*find_pane(ui.pane_root, 1)), (std::vector<std::string>{"/a", "/b"}));
  EXPECT_EQ(active_tab(*find_pane(ui.pane_root, 1)).location, "/b");
  EXPECT_EQ(locations(*find_pane(ui.pane_root, 2)), (std::vector<std::string>{"/nowhere", tags}));
  EXPECT_FALSE(close_hidden_section_tabs(ui, 0b01100, ctx));
}

TEST(StripScroll, BringsTheAskedTabIntoViewAndStaysInTheContent) {
  // Placements are measured on the unscrolled strip, and the view spans x 20 to 320. A tab at 400
  // to 500 needs 500 - 320 = 180, one at 120 needs 120 - 20 = 100, and the largest scroll is 1000
  // - 300 = 700.
  struct Case {
    const char* what;
    float scroll;
    std::optional<TabPlacement> tab;
    float expected;
  };
  // Tabs start at x 20 and show 300 px of 1000.
  const Case cases[] = {
      {"a tab that fits leaves the scroll", 100, TabPlacement{150, 0, 100}, 100},
      {"a tab past the right edge scrolls by its overflow", 100, TabPlacement{400, 0, 100}, 180},
      {"a tab left of the view scrolls to its start", 300, TabPlacement{120, 0, 100}, 100},
      {"no request only clamps", 900, std::nullopt, 700},
      {"a negative scroll clamps to 0", -5, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(strip_scroll_showing(c.scroll, c.tab, 20, 300, 1000), c.expected) << c.what;
  }
  // Content narrower than the view never scrolls.
  EXPECT_EQ(strip_scroll_showing(40, TabPlacement{400, 0, 100}, 20, 300, 200), 0.0F);
}

TEST_F(TabStripPhaseTest, TheActiveTabOfAFullStripIsScrolledIntoView) {
  Pane& pane = focused_pane(ui);
  for (int i = 0; i < 30; ++i) pane.tabs.push_back(tab_on("/t" + std::to_string(i)));
  pane.active = 25;
  // A one-time request: the layout pass consumes it, so later frames leave the scroll alone.
  pane.reveal_tab = 25;
  const Rect content{0, 0, 600, 400};
  const PaneLayout layout = layout_panes(ui, content);
  lay_out_tab_strips(ui, layout, 600);

  EXPECT_FALSE(pane.reveal_tab.has_value());
  EXPECT_GT(pane.tab_strip_height, 0.0F);
  ASSERT_GT(pane.tab_strip_scroll, 0.0F);
  const PaneRect& r = layout.rects.front();
  const TabStripInsets insets = pane_strip_insets(layout, r, 600);
  const std::optional<Rect> shown =
      tab_rect(tab_strip_tabs(pane), 25, r.rect.width, insets.left, insets.right, pane.tab_strip_scroll);
  ASSERT_TRUE(shown.has_value());
  // The rectangle already has the scroll applied, so its right edge can be compared with the
  // visible end of the strip; 0.01 allows for float rounding.
  EXPECT_LE(shown->x + shown->width, r.rect.width - insets.right + 0.01F);

  // A steady frame keeps the scroll; the request is not repeated.
  const float scroll = pane.tab_strip_scroll;
  lay_out_tab_strips(ui, layout, 600);
  EXPECT_EQ(pane.tab_strip_scroll, scroll);
}

TEST_F(TabStripPhaseTest, OnlyTheActiveTabKeepsItsShapedRows) {
  Pane& pane = focused_pane(ui);
  pane.tabs.push_back(tab_on("/b"));
  for (Tab& tab : pane.tabs) {
    tab.row_cache.assign(1, nullptr);
    tab.shaped_row_window.push_back(0);
  }
  pane.active = 1;
  drop_background_row_caches(ui);
  EXPECT_TRUE(pane.tabs[0].shaped_row_window.empty());
  EXPECT_EQ(pane.tabs[1].shaped_row_window.size(), 1U);
}

}  // namespace
}  // namespace quorin::ui
