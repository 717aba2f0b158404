/*
 * Clicks on computed points of a hosted window and checks what its pane and palette did; a last
 * test opens a tag location without the pointer. The helpers get each point from the layout
 * functions for the crumbs, the details list and the tab strip, so the tests carry no fixed window
 * positions. Those layouts count from the pane's corner, so each helper adds the pane's own
 * position.
 */
#include <string>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "store/quickbar/quick_bar.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/nav/nav_band_layout.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/window/input/pointer_events.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/window_host_stub.h"
#include "ui/window/window_start.h"

namespace quorin::ui {
namespace {

// One 800 x 600 window on folder "a" (sub-folder "inner", file "note.txt")
// with the quick bar hidden; buttons go through the window's pointer
// handling.
class PaneBarServices : public quorin::testing::HostedWindowTest {
 protected:
  // The quick bar setting and the folder's contents are put in place before the window opens on
  // them.
  PaneBarServices() {
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    dir.mkdir("a/inner");
    dir.write("a/note.txt", "x");
    open_window(at("a"));
  }

  // Worked out anew on each call, so it follows changes in the layout. It takes the first pane,
  // the only one these tests have.
  PaneRect rect() { return layout_panes(ui, window_pane_area(window()).content).rects.front(); }
  // The pointer is placed and its move handled before the button goes down, so the press acts on
  // what lies under the new point. Press and release are both sent, at the same spot.
  void click(std::pair<float, float> point, std::uint16_t button) {
    ui.pointer_x = point.first;
    ui.pointer_y = point.second;
    window_pointer_moved(window());
    window_mouse_input(window(), platform::ev::MouseInput{.button = button, .pressed = true});
    window_mouse_input(window(), platform::ev::MouseInput{.button = button, .pressed = false});
  }
  // Aims at the centre: a segment at x 40, 20 wide, in a pane at x 200 gives 200 + 40 + 10 = 250.
  // The bounds-checked at() throws for a crumb that is not there.
  std::pair<float, float> on_crumb(std::size_t index) {
    const float top = pane_header_metrics(pane().tab_strip_height).tab_strip;
    const Rect r = breadcrumb_layout(active_tab(pane()), top, pane().header_controls, rect().rect.width).at(index).segment;
    return {rect().rect.x + r.x + r.width / 2, rect().rect.y + r.y + r.height / 2};
  }
  // The middle of the named row of the details list.
  std::pair<float, float> on_row(std::string_view name) {
    const fs::FileTab& tab = active_tab(pane());
    const DetailsListGeometry g = details_list_geometry(pane(), rect().rect.width, rect().rect.height);
    // Goes by the displayed rows, which point into entries, so i is the place on screen. With a
    // list top of 84 and rows 22 high, row 1 gives 84 + 22 * 1.5 = 117. Scrolling is not counted,
    // so the list must be at its top.
    for (std::size_t i = 0; i < tab.rows.size(); ++i) {
      if (tab.entries[tab.rows[i].entry].name != name) continue;
      return {rect().rect.x + g.columns.margin + 40.0F,
              rect().rect.y + g.list_top + g.row_height * (static_cast<float>(i) + 0.5F)};
    }
    // Records the failure without stopping the test; the caller then clicks at (0, 0).
    ADD_FAILURE() << "no row " << name;
    return {};
  }
  // Reads the pane's present tabs, so call it after the tab in question has opened. The index is
  // not checked and must be below the tab count.
  std::pair<float, float> on_tab(std::size_t index) {
    const PaneArea area = window_pane_area(window());
    const PaneLayout layout = layout_panes(ui, area.content);
    const TabStripInsets insets = pane_strip_insets(layout, layout.rects.front(), area.window_width);
    const TabStripLayout strip = layout_tab_strip(tab_strip_tabs(pane()), rect().rect.width, insets.left, insets.right);
    return {rect().rect.x + strip.tabs[index].x + 10.0F, rect().rect.y + strip.tabs[index].y + 11.0F};
  }
  const PaletteState* palette() { return find_palette(ui.palette_state); }
};

TEST_F(PaneBarServices, APressOnTheCurrentCrumbOpensPathEditing) {
  const std::optional<std::size_t> current = fs::breadcrumb_index_of_current(active_tab(pane()));
  ASSERT_TRUE(current.has_value());
  // Makes sure the crumb pressed is not the first one, so that it has a parent before it.
  ASSERT_GT(*current, 0U);
  click(on_crumb(*current), 0);
  ASSERT_NE(palette(), nullptr);
  EXPECT_TRUE(palette()->shown);
  EXPECT_TRUE(palette()->path_mode);
  EXPECT_EQ(active_tab(pane()).location, at("a")) << "the tab stays";
}

TEST_F(PaneBarServices, TheMiddleButtonOpensAFolderRowInANewTabAndClosesATab) {
  const std::size_t tabs = pane().tabs.size();
  // The file goes first, so the one tab gained below can only come from the folder.
  click(on_row("note.txt"), 2);
  EXPECT_EQ(pane().tabs.size(), tabs) << "a file opens nothing";
  click(on_row("inner"), 2);
  ASSERT_EQ(pane().tabs.size(), tabs + 1);
  EXPECT_EQ(pane().tabs.back().location, at("a/inner"));
  EXPECT_EQ(active_tab(pane()).location, at("a")) << "the new tab opens behind";

  // The new tab is the last one and lies behind the active tab, so closing it must leave "a"
  // active.
  click(on_tab(pane().tabs.size() - 1), 2);
  EXPECT_EQ(pane().tabs.size(), tabs);
  EXPECT_EQ(active_tab(pane()).location, at("a"));
}

TEST_F(PaneBarServices, ATagTabIsTitledWithItsTagsName) {
  complete_tab_context(ctx, fonts);  // as every window's context is completed
  store::reset_tag_store_for_tests();
  std::uint32_t id = 0;
  store::change_tags([&](store::TagStore& t) {
    const std::uint64_t revision = t.revision;
    t = store::TagStore{};
    t.revision = revision + 1;
    // Written through the reference capture and read after change_tags returns, to build the tag's
    // location.
    id = store::create_tag(t, "Receipts", {});
  });
  ASSERT_TRUE(open_paths_in_focused_pane(window_panes(ui), ctx, {fs::tag_location(id)}));
  EXPECT_EQ(pane().tabs.back().display_name, "Receipts");
  store::reset_tag_store_for_tests();
}

}  // namespace
}  // namespace quorin::ui
