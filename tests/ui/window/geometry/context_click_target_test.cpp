/*
 * Checks which context menu a right click gets, depending on the point clicked and the state of
 * the window. The fixture opens a real folder, and its helpers compute points from the same layout
 * functions the window uses, so the tests name places such as a row or the header instead of fixed
 * pixels. Pane-local points pass through at, which adds the pane's origin before asking
 * context_click_target. The answer is a variant, and the tests check which alternative it holds
 * and, for some, the pane or tab it names.
 */
#include "ui/window/geometry/context_click_target.h"

#include <string>

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "text/pinned_fonts.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/window/actions/text_menu_actions.h"
#include "store/quickbar/quick_bar.h"
#include "support/ui_window_fixture.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

namespace cc = context_click;

// A window on folder "a" (files f1, f2, n.txt) in the details view, the quick bar
// hidden so that the panes meet the window's top.
class ContextClickAt : public quorin::testing::UiWindowTest {
 protected:
  // The bar setting and the files come before open_window, so the window opens on a folder that
  // already holds its three entries.
  ContextClickAt() {
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    for (const char* name : {"a/f1", "a/f2", "a/n.txt"}) dir.write(name, "x");
    open_window((dir.path() / "a").string());
  }

  PaneRect rect() { return layout_panes(ui, area.content).rects.front(); }
  // Computed anew on each call, so it has to be asked again after a tab is added; an older copy
  // would hold outdated positions.
  TabStripLayout strip() {
    const PaneLayout layout = layout_panes(ui, area.content);
    const TabStripInsets insets = pane_strip_insets(layout, layout.rects.front(), area.window_width);
    return layout_tab_strip(tab_strip_tabs(pane()), layout.rects.front().rect.width, insets.left, insets.right);
  }
  // At a pane-local point.
  ui::ContextClickTarget at(float lx, float ly) {
    const PaneRect r = rect();
    return context_click_target(ui, area, TopBandGeometry{.width = 804, .row_height = 30}, r.rect.x + lx,
                                r.rect.y + ly);
  }
  // Aims at the vertical middle of a row: row 0 is half a row height below the list's top. The row
  // need not exist, so row 10 in a folder of three lands 10.5 heights down, in the blank part.
  ui::ContextClickTarget at_row(std::size_t row) {
    const DetailsListGeometry g = details_list_geometry(pane(), rect().rect.width, rect().rect.height);
    return at(g.columns.margin + 60.0F, g.list_top + (static_cast<float>(row) + 0.5F) * g.row_height);
  }
  ui::ContextClickTarget at_header() {
    const DetailsListGeometry g = details_list_geometry(pane(), rect().rect.width, rect().rect.height);
    return at(g.columns.margin + 60.0F, g.header_top + g.header_height / 2.0F);
  }

  // The content starts 2 px in from the window's edges, so 800 by 600 sits in 804 by 604. A mix-up
  // of pane-local and window coordinates would therefore shift points even for the first pane.
  PaneArea area{Rect{2, 2, 800, 600}, 804, 604};
};

TEST_F(ContextClickAt, WhichMenuOpensWherePaneByPane) {
  open_new_tab(window_panes(ui), ctx, (dir.path() / "a").string(), false);
  const std::uint32_t id = pane().id;
  const TabStripLayout tabs = strip();
  ASSERT_EQ(tabs.tabs.size(), 2U);

  // Either tab, its close button included.
  EXPECT_EQ(std::get<cc::Tab>(at(tabs.tabs[1].x + 10.0F, tabs.tabs[1].y + 11.0F)), (cc::Tab{id, 1}));
  // 20 px in from the tab's right edge falls on its close button, which must still count as the
  // tab.
  const float close_x = tabs.tabs[0].x + tabs.tabs[0].width - 20.0F;
  EXPECT_EQ(std::get<cc::Tab>(at(close_x, tabs.tabs[0].y + 11.0F)), (cc::Tab{id, 0}));
  // The strip's empty part is the pane's; its new-tab button is nobody's.
  EXPECT_TRUE(std::holds_alternative<cc::PaneBand>(at(tabs.new_tab_x + 60.0F, tabs.new_tab_y + 11.0F)));
  // 8 px past new_tab_x is on the button, while the 60 px used above is already beyond it.
  EXPECT_TRUE(std::holds_alternative<cc::Nothing>(at(tabs.new_tab_x + 8.0F, tabs.new_tab_y + 11.0F)));

  // The navigation band under the strip has no file menu.
  EXPECT_TRUE(std::holds_alternative<cc::Nothing>(at(200.0F, pane().tab_strip_height + 4.0F)));
  EXPECT_TRUE(std::holds_alternative<cc::ColumnChooser>(at_header()));
  EXPECT_TRUE(std::holds_alternative<cc::Body>(at_row(0)));
  EXPECT_TRUE(std::holds_alternative<cc::Body>(at_row(10)));  // the blank area below the rows

  // Outside every pane.
  EXPECT_TRUE(std::holds_alternative<cc::Nothing>(
      context_click_target(ui, area, TopBandGeometry{.width = 804, .row_height = 30}, 900.0F, 700.0F)));
}

TEST_F(ContextClickAt, TabsWithoutAFolderViewOfferNoBodyMenu) {
  struct Case {
    const char* name;
    Tab tab;
    bool terminal;
  };
  // A preview tab's body is asked for its text menu instead.
  Case cases[] = {
      {"terminal", new_terminal_tab(ctx, ShellProfile{}, dir.path().string()), true},
      {"sidebar section", ui::new_sidebar_section_tab(ctx, 0), false},
      {"preview", ui::new_preview_tab(ctx, fs::PreviewFollow{}), false},
  };
  // Each round appends its tab to the same pane and makes it the active one, so the tabs pile up
  // and the newest is at the back. The cases are not const because their tabs are moved out.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    pane().tabs.push_back(std::move(c.tab));
    pane().active = pane().tabs.size() - 1;
    const ui::ContextClickTarget below = at_row(1);
    if (c.terminal) {
      EXPECT_EQ(std::get<cc::Terminal>(below).pane_id, pane().id);
    } else if (pane().tabs.back().preview) {
      EXPECT_EQ(std::get<cc::Preview>(below).pane_id, pane().id);
    } else {
      EXPECT_TRUE(std::holds_alternative<cc::Nothing>(below));
    }
    const TabStripLayout tabs = strip();
    // Whatever the body offers, a click on the tab itself still names that tab.
    EXPECT_EQ(std::get<cc::Tab>(at(tabs.tabs.back().x + 10.0F, tabs.tabs.back().y + 11.0F)).index, pane().active);
  }
}

// A folder tab's docked panel showing a text offers the text's own menu on
// its lines; off them (below the last line) the body's menu stays.
TEST_F(ContextClickAt, ADockedTextPanelOffersTheTextMenuOnItsLines) {
  const std::string notes = (dir.path() / "a" / "n.txt").string();
  tab().preview_hidden = false;
  tab().cursor = notes;
  // The text is put straight into the cache under the key of the cursor's file, and the key is
  // tied to that file, so the panel has two lines to show without a preview being loaded.
  ui.preview.text_cache[preview::main_preview_key(notes)].lines = {"alpha", "beta"};
  preview::set_key_owner(ui.preview, preview::main_preview_key(notes), notes);
  const PaneLayout layout = layout_panes(ui, area.content);
  const std::optional<Rect> card = info_panel_rect_in_window(pane(), layout);
  ASSERT_TRUE(card);
  // The card is already in window coordinates, so these points go to context_click_target directly
  // and not through at, which would add the pane's origin twice. One lies 12 px below the card's
  // top, on the first line; the other 20 px above its bottom, under both lines.
  const float x = card->x + card->width / 2;
  const float on_line = card->y + 8 + 4;
  const float below = card->y + card->height - 20;
  const TopBandGeometry band{.width = 804, .row_height = 30};
  EXPECT_EQ(std::get<cc::Preview>(context_click_target(ui, area, band, x, on_line)).pane_id, pane().id);
  EXPECT_TRUE(std::holds_alternative<cc::Body>(at_row(0))) << "the list beside the panel keeps its menu";

  text::FontContext fonts = text::testing::pinned_fonts();
  // The miss is tried first: the menu is still closed then, so the open flag proves that a refused
  // click leaves it untouched.
  EXPECT_FALSE(open_preview_text_menu(ui, fonts, layout, pane().id, x, below));
  EXPECT_FALSE(ui.small_menus.text_area.open);
  EXPECT_TRUE(open_preview_text_menu(ui, fonts, layout, pane().id, x, on_line));
  EXPECT_TRUE(ui.small_menus.text_area.open);
  EXPECT_FALSE(ui.small_menus.text_area.shows_second) << "the text's rows, not the cells'";
}

TEST_F(ContextClickAt, AnOpenDialogBlocksEveryMenu) {
  ui.confirm_dialog.open = true;
  EXPECT_TRUE(std::holds_alternative<cc::Blocked>(at_row(0)));
  // Closed again, so that the second Blocked can come from the drop confirmation alone.
  ui.confirm_dialog.open = false;
  ui.small_menus.drop_confirm.open = true;
  EXPECT_TRUE(std::holds_alternative<cc::Blocked>(at_header()));
}

}  // namespace
}  // namespace quorin::ui
