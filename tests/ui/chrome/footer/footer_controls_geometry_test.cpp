/*
 * Checks the numbers behind the footer's controls: button widths, pop-over places, the order of
 * view modes, label slides, slider stops and the scaling of a fading pop-over. The pop-over tests
 * first build a ToolbarLayout and hand it to the rectangle functions, so they depend on the button
 * positions computed there. The remaining tests pass literals straight to one function and share
 * no state.
 */
#include "ui/chrome/footer/footer_controls_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/window/actions/view_mode_actions.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/nav/view_popup_layout.h"

namespace quorin::ui {
namespace {

using fs::ViewMode;

TEST(FooterControls, NarrowFooterUsesIconOnlyButtons) {
  // Too narrow for labels: the view button keeps its icon and chevron, the
  // other three are icon-only squares.
  const ToolbarLayout l = build_toolbar_layout(
      ToolbarInputs{.full_controls = true, .layout_button = true, .width = 520, .bottom = 400, .reveal = 1});
  // The widths below hold for the narrow form, so a wide layout ends the test here.
  ASSERT_FALSE(l.wide);
  EXPECT_FLOAT_EQ(l.view_width, 44);
  EXPECT_FLOAT_EQ(l.sort_width, 26);
  EXPECT_FLOAT_EQ(l.group_width, 26);
  EXPECT_FLOAT_EQ(l.layout_width, 26);
}

TEST(FooterControls, PopoversNearTheWindowTopStayAtTwo) {
  // A footer whose buttons sit 20 px from the top: every pop-over would
  // start above the pane, so it is pushed down to y 2.
  const ToolbarLayout l = build_toolbar_layout(
      ToolbarInputs{.full_controls = true, .layout_button = true, .width = 900, .bottom = 50, .reveal = 1});
  for (const ToolbarPopup p : {ToolbarPopup::Sort, ToolbarPopup::Group, ToolbarPopup::Layout}) {
    // The footer's bottom at 50 puts the buttons at 20, and 6 px of gap leave 14 px above them,
    // less than a list needs.
    EXPECT_FLOAT_EQ(toolbar_popup_rect(l, p).y, 2) << static_cast<int>(p);
  }
  EXPECT_FLOAT_EQ(view_popup_layout(l).frame.y, 2);
  // With room above, the sort list sits 6 px over its button.
  const ToolbarLayout tall = build_toolbar_layout(
      ToolbarInputs{.full_controls = true, .layout_button = true, .width = 900, .bottom = 600, .reveal = 1});
  // The list is anchored at its bottom right corner: its right edge meets the button's right edge,
  // so a wider or longer list grows to the left and upwards.
  const Rect sort = toolbar_popup_rect(tall, ToolbarPopup::Sort);
  EXPECT_FLOAT_EQ(sort.y + sort.height, tall.button_y - 6);
  EXPECT_FLOAT_EQ(sort.x + sort.width, tall.sort_x + tall.sort_width);
}

// The order is gallery, columns, details, icons. A step past either end gives no mode instead of
// wrapping round, so a caller must handle the empty result.
TEST(FooterControls, StepButtonsStopAtBothEnds) {
  struct Case {
    ViewMode mode;
    int step;
    std::optional<ViewMode> to;
  };
  const Case cases[] = {
      {ViewMode::Gallery, -1, std::nullopt},       {ViewMode::Gallery, 1, ViewMode::Columns},
      {ViewMode::Columns, -1, ViewMode::Gallery},  {ViewMode::Details, 1, ViewMode::Icons},
      {ViewMode::Details, -1, ViewMode::Columns},  {ViewMode::Icons, 1, std::nullopt},
      {ViewMode::Icons, -1, ViewMode::Details},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(step_view_mode(c.mode, c.step), c.to) << static_cast<int>(c.mode) << " " << c.step;
  }
}

// Ranks are compared with each other and not with fixed numbers, so their values may change while
// the order holds. Within icons the second argument decides, with 1 below 3.
TEST(FooterControls, ViewRankOrdersModesAndIconClasses) {
  EXPECT_LT(view_mode_rank(ViewMode::Gallery, 0), view_mode_rank(ViewMode::Columns, 0));
  EXPECT_LT(view_mode_rank(ViewMode::Columns, 0), view_mode_rank(ViewMode::Details, 0));
  EXPECT_LT(view_mode_rank(ViewMode::Details, 0), view_mode_rank(ViewMode::Icons, 0));
  EXPECT_LT(view_mode_rank(ViewMode::Icons, 1), view_mode_rank(ViewMode::Icons, 3));
}

// The old label moves by t times the distance and the new one covers the rest: at t 0.25 over 22
// px they stand at -5.5 and 16.5. Easing changes the fade and not the movement: t * t * (3 - 2t)
// gives 0.15625 at 0.25, while the old label over 11 px is still at a plain quarter, -2.75.
TEST(FooterControls, LabelTransitions) {
  struct Case {
    float t, distance;
    std::int8_t dir;
    bool eased, active;
    float old_dy, old_alpha, new_dy, new_alpha;
  };
  const Case cases[] = {
      {0.0F, 22, 1, false, true, 0, 1, 22, 0},         // starts: the new label one height below
      {0.25F, 22, 1, false, true, -5.5F, 0.75F, 16.5F, 0.25F},
      {0.25F, 22, -1, false, true, 5.5F, 0.75F, -16.5F, 0.25F},  // moving back slides the other way
      {0.25F, 22, 0, false, true, -5.5F, 0.75F, 16.5F, 0.25F},   // no direction counts as forward
      {0.5F, 11, 1, true, true, -5.5F, 0.5F, 5.5F, 0.5F},
      {0.25F, 11, 1, true, true, -2.75F, 1 - 0.15625F, 8.25F, 0.15625F},  // smoothstep fade
      {0.999F, 22, 1, false, false, 0, 0, 0, 1},       // finished: only the new label
  };
  for (const Case& c : cases) {
    const LabelSlide s = label_slide(c.t, c.distance, c.dir, c.eased);
    SCOPED_TRACE(c.t);
    EXPECT_EQ(s.active, c.active);
    if (!c.active) continue;
    EXPECT_NEAR(s.old_dy, c.old_dy, 1e-4);
    EXPECT_NEAR(s.old_alpha, c.old_alpha, 1e-4);
    EXPECT_NEAR(s.new_dy, c.new_dy, 1e-4);
    EXPECT_NEAR(s.new_alpha, c.new_alpha, 1e-4);
  }
}

// The stops lie between 5 px insets: a track from 100 with width 60 runs from 105 to 155, and
// level 1 of 3 falls halfway at 130. A single level has no span to divide by count - 1, so it
// takes the middle.
TEST(FooterControls, SliderLevelsAndSingleLevelInTheMiddle) {
  EXPECT_FLOAT_EQ(level_slider_x(0, 1, 100, 60), 130);
  EXPECT_FLOAT_EQ(level_slider_x(0, 3, 100, 60), 105);
  EXPECT_FLOAT_EQ(level_slider_x(1, 3, 100, 60), 130);
  EXPECT_FLOAT_EQ(level_slider_x(2, 3, 100, 60), 155);
}

TEST(FooterControls, FadingPopoverShrinksTowardsItsBottomRight) {
  std::vector<gpu::RectInstance> rects(1);
  rects[0] = gpu::RectInstance{.x = 100, .y = 50, .width = 100, .height = 150, .radius = 8};
  // The point (200, 200) is the rectangle's own bottom right corner and stays fixed. The distances
  // to it are halved: x is 200 - 100 * 0.5 = 150 and y is 200 - 150 * 0.5 = 125. The radius
  // shrinks along, so the corners keep their shape.
  scale_popover_rects(rects, 200, 200, 0.5F);
  EXPECT_FLOAT_EQ(rects[0].x, 150);
  EXPECT_FLOAT_EQ(rects[0].y, 125);
  EXPECT_FLOAT_EQ(rects[0].width, 50);
  EXPECT_FLOAT_EQ(rects[0].height, 75);
  EXPECT_FLOAT_EQ(rects[0].radius, 4);

  std::vector<gpu::GlyphInstance> glyphs(2);
  glyphs[0] = gpu::GlyphInstance{.x = 180, .y = 190, .pixel_size = 14};
  glyphs[1] = gpu::GlyphInstance{.x = 180, .y = 190, .pixel_size = 1};
  // Positions keep their fractions, but the glyph size is a whole number: 14 * 0.25 = 3.5 becomes
  // 4, and 1 * 0.25 would round to 0 without the lower limit.
  scale_popover_glyphs(glyphs, 200, 200, 0.25F);
  EXPECT_FLOAT_EQ(glyphs[0].x, 195);
  EXPECT_FLOAT_EQ(glyphs[0].y, 197.5F);
  EXPECT_EQ(glyphs[0].pixel_size, 4);  // 3.5 rounds away from zero
  EXPECT_EQ(glyphs[1].pixel_size, 1);  // never below one pixel
}

// The open flag alone does not decide. An opening pop-over is already drawn at 0.005, while a
// closing one is gone at 0.01, so the two states use different cut-offs.
TEST(FooterControls, PopoverDrawnWhileOpenOrFading) {
  EXPECT_TRUE(popover_drawn(true, 0.005F));
  EXPECT_FALSE(popover_drawn(true, 0.0005F));
  EXPECT_TRUE(popover_drawn(false, 0.02F));
  EXPECT_FALSE(popover_drawn(false, 0.01F));
}

TEST(FooterControls, VectorIconWidths) {
  // A tenth of the size is the stroke: 16 gives 1.6, while 8 would give 0.8 and is raised to 1.2.
  EXPECT_FLOAT_EQ(vector_icon_width(4, 16), 1.6F + 8);
  EXPECT_FLOAT_EQ(vector_icon_width(0, 8), 1.2F + 0.3F);  // the stroke never below 1.2
}

}  // namespace
}  // namespace quorin::ui
