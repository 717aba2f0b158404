/*
 * Tests the rest timer that opens a toolbar button's pop-over under the pointer, and the rules
 * that close it again. The window is split into two panes. Each test writes the hover target, the
 * capture or a popup zone straight into the shared ui state, then steps hover_open_popovers by a
 * chosen number of seconds instead of running real frames. The open flags of the panes' menus are
 * read back between the steps.
 */
#include <gtest/gtest.h>

#include "support/ui_window_fixture.h"
#include "ui/window/hover/popover_hover_open.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {
namespace {

class PopoverHoverOpenTest : public quorin::testing::UiWindowTest {
 protected:
  PopoverHoverOpenTest() {
    open_window(dir.path().string(), 1000.0F);
    second = *split_pane(ui.pane_root, ui.focused_pane_id, SplitDirection::SideBySide, ui.next_pane_id, 1000.0F, ctx);
  }

  void rest_on(std::uint32_t pane, ToolbarElement element) {
    ui.hover.target = HoverTarget{.pane_id = pane, .element = static_cast<std::uint8_t>(element)};
  }
  void leave() { ui.hover.target = {}; }
  Pane& pane(std::uint32_t id) { return *find_pane(ui.pane_root, id); }

  // The tests count on the window's first pane having id 1; the constructor fills in the other id
  // once the split has made that pane.
  std::uint32_t first = 1;
  std::uint32_t second = 0;
};

TEST_F(PopoverHoverOpenTest, EachButtonOpensItsPopoverOnceThePointerHasRested) {
  struct Case {
    ToolbarElement button;
    bool (*open)(const Pane&);
  };
  // Lambdas without captures convert to plain function pointers, so one loop can read a different
  // flag for each button.
  const Case cases[] = {
      {ToolbarElement::Sort, [](const Pane& p) { return p.sort_menu.open; }},
      {ToolbarElement::Group, [](const Pane& p) { return p.group_menu.open; }},
      {ToolbarElement::Layout, [](const Pane& p) { return p.variant_menu.open; }},
      {ToolbarElement::View, [](const Pane& p) { return p.view_options.open; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    rest_on(first, c.button);
    EXPECT_TRUE(hover_open_popovers(ui, 0.03F));  // the timer asks for frames
    EXPECT_FALSE(c.open(pane(first)));
    // Two steps of 0.03 s add up to 0.06 s, which is past the rest time; one step was not.
    hover_open_popovers(ui, 0.03F);
    EXPECT_TRUE(c.open(pane(first)));
    EXPECT_FALSE(c.open(pane(second)));
    // Leaving the button and the pop-over closes it on the next frame.
    leave();
    EXPECT_TRUE(hover_open_popovers(ui, 0.016F));
    EXPECT_FALSE(c.open(pane(first)));
  }
}

TEST_F(PopoverHoverOpenTest, MovingToAnotherPanesButtonRestartsTheTimer) {
  rest_on(first, ToolbarElement::Sort);
  hover_open_popovers(ui, 0.04F);
  rest_on(second, ToolbarElement::Sort);
  // The second pane has 0.04 s of rest here. If the 0.04 s spent on the first pane still counted,
  // the sum of 0.08 s would have opened the menu already.
  hover_open_popovers(ui, 0.04F);
  EXPECT_FALSE(pane(second).sort_menu.open);
  hover_open_popovers(ui, 0.02F);
  EXPECT_TRUE(pane(second).sort_menu.open);
  EXPECT_FALSE(pane(first).sort_menu.open);
}

TEST_F(PopoverHoverOpenTest, NothingOpensDuringADragOrUnderTheContextMenu) {
  rest_on(first, ToolbarElement::Sort);
  ui.pointer.capture = capture::SidebarWidth{};
  // One second is far longer than the rest time, so it is the capture that holds the menu back.
  EXPECT_FALSE(hover_open_popovers(ui, 1.0F));
  ui.pointer.capture = DragCapture{};
  ui.context_menu.open = true;
  EXPECT_FALSE(hover_open_popovers(ui, 1.0F));
  EXPECT_FALSE(pane(first).sort_menu.open);
}

TEST_F(PopoverHoverOpenTest, AnOpenPopoverStaysWhileThePointerIsInItOrAnItemIsLit) {
  rest_on(first, ToolbarElement::Group);
  hover_open_popovers(ui, 0.1F);
  ASSERT_TRUE(pane(first).group_menu.open);
  leave();
  ui.hover.popup_zones[2] = PopupZone{.inside = true, .pane_id = first};
  hover_open_popovers(ui, 0.016F);
  EXPECT_TRUE(pane(first).group_menu.open);
  ui.hover.popup_zones[2] = {};
  // The zone is empty again, so the lit row is what keeps the list open in the next step.
  pane(first).group_menu.highlighted = 2;
  hover_open_popovers(ui, 0.016F);
  EXPECT_TRUE(pane(first).group_menu.open);
  pane(first).group_menu.highlighted = kNoMenuRow;
  hover_open_popovers(ui, 0.016F);
  EXPECT_FALSE(pane(first).group_menu.open);
}

TEST_F(PopoverHoverOpenTest, SortAndViewPopoversReplaceEachOtherAndOnlyAHoverOpenedViewPopoverCloses) {
  pane(first).view_options.open = true;  // opened by a click
  rest_on(first, ToolbarElement::Sort);
  hover_open_popovers(ui, 0.1F);
  EXPECT_TRUE(pane(first).sort_menu.open);
  EXPECT_FALSE(pane(first).view_options.open);

  pane(second).view_options.open = true;  // a click-opened one stays when left
  rest_on(first, ToolbarElement::View);
  hover_open_popovers(ui, 0.1F);
  EXPECT_TRUE(pane(first).view_options.open);
  EXPECT_FALSE(pane(first).sort_menu.open);
  leave();
  hover_open_popovers(ui, 0.016F);
  EXPECT_FALSE(pane(first).view_options.open);
  EXPECT_TRUE(pane(second).view_options.open);
}

}  // namespace
}  // namespace quorin::ui
