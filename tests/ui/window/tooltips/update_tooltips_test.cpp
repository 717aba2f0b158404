#include "ui/window/tooltips/update_tooltips.h"

#include <gtest/gtest.h>

#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {
namespace {

constexpr float kTipW = 900.0F;
constexpr float kTipH = 640.0F;

class UpdateTooltipsTest : public quorin::testing::UiWindowTest {
 protected:
  UpdateTooltipsTest() { open_window(dir.path().string(), kTipW); }

  void rest_on_toggle() {
    ui.pointer_x = 62;
    ui.pointer_y = 14;
    update_sidebar_hover(*ui.sidebar, kTipW, kTipH, 62, 14);
  }
  bool frame(float dt) { return update_tooltips(ui, kTipW, kTipH, fonts, dt); }
  const Tooltip& tip() const { return ui.top_layer.tooltip; }

  text::FontContext fonts = text::testing::pinned_fonts();
};

// A rest on the sidebar toggle: its tip is chosen at once and shows 0.35 s
// later, whole on one line with its chord below; frames are asked for
// until it has faded in.
TEST_F(UpdateTooltipsTest, TheToggleTipShowsAfterTheDelay) {
  rest_on_toggle();
  EXPECT_TRUE(frame(0.1F));
  ASSERT_EQ(tip().lines.size(), 2u);
  EXPECT_EQ(tip().lines[0].text, "Show / Hide Sidebar");
  EXPECT_EQ(tip().hint_line, 1u);
  EXPECT_FALSE(tip().visible);
  EXPECT_TRUE(frame(0.2F));
  EXPECT_FALSE(tip().visible);
  EXPECT_TRUE(frame(0.1F));
  EXPECT_TRUE(tip().visible);
  EXPECT_FALSE(frame(0.2F));
  EXPECT_FLOAT_EQ(tip().progress, 1);
  // Nothing changed: nothing more is asked for.
  EXPECT_FALSE(frame(0.016F));
}

// Sources are tried in order: the sidebar wins over a registered label
// tip, which shows once the pointer leaves the sidebar; a drag hides
// everything; an open menu passes over the window's sources.
TEST_F(UpdateTooltipsTest, SourcesAreTriedInOrderAndADragHidesTheTip) {
  ui.top_layer.registered_tip = TruncatedLabelHover{.text = "a long file name.txt", .label_id = label_hover_id("a"),
                                                    .x = 400, .top = 300, .width = 60, .font_size = 14};
  rest_on_toggle();
  frame(0.016F);
  EXPECT_EQ(tip().lines.at(0).text, "Show / Hide Sidebar");

  ui.pointer_x = 600;
  ui.pointer_y = 300;
  update_sidebar_hover(*ui.sidebar, kTipW, kTipH, 600, 300);
  frame(0.016F);
  ASSERT_EQ(tip().lines.size(), 1u);
  EXPECT_EQ(tip().lines[0].text, "a long file name.txt");
  EXPECT_FALSE(tip().visible) << "another tip starts its delay anew";

  ui.context_menu.open = true;
  EXPECT_TRUE(choose_tooltip(ui, kTipW, kTipH)) << "the registered tip still counts over a menu";
  rest_on_toggle();
  EXPECT_EQ(choose_tooltip(ui, kTipW, kTipH)->lines.front(), "a long file name.txt") << "the sidebar is under the menu";
  ui.context_menu.open = false;

  ui.sidebar->splitter_active = true;
  EXPECT_TRUE(frame(0.016F));
  EXPECT_EQ(tip().kind, TooltipKind::None);
}

// The sort badge's tip moves beside its drop-down once that opens, keeping
// its key (the delay runs on); closed, it is anchored on the badge.
TEST_F(UpdateTooltipsTest, ABadgeTipGoesBesideItsOpenDropDown) {
  ui.pointer_x = 700;
  ui.pointer_y = 600;
  const Rect badge{640, 600, 60, 22};
  ui.hover.tip = HoverTip{.kind = tip_kind::kSort, .a = 0, .b = 0, .c = 1, .anchor = badge};
  ui.hover.target = HoverTarget{.pane_id = pane().id, .element = 7, .sub_index = 0};
  const auto closed = choose_tooltip(ui, kTipW, kTipH);
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->anchor, badge);
  EXPECT_FALSE(closed->badge);

  pane().sort_menu.open = true;
  const auto open = choose_tooltip(ui, kTipW, kTipH);
  ASSERT_TRUE(open);
  const Rect pane_rect = layout_pane_area(ui, kTipW, kTipH).rects.at(0).rect;
  const Rect drop_down =
      toolbar_popup_rect(pane_toolbar_layout(pane(), pane_rect.width, pane_rect.height), ToolbarPopup::Sort);
  EXPECT_EQ(open->anchor,
            (Rect{pane_rect.x + drop_down.x, pane_rect.y + drop_down.y, drop_down.width, drop_down.height}));
  EXPECT_TRUE(open->badge);
  EXPECT_EQ(open->key, closed->key);
}

}  // namespace
}  // namespace quorin::ui
