/*
 * These tests follow a pointer position to a place in the pane layout and on to what is painted
 * for it. A point first becomes a target: a divider, half a pane, a whole pane or nothing. A half
 * is then packed into flags, from which its rectangle is worked out. The paint tests draw into
 * layers in memory and look for rectangles by colour, so they need no window.
 */
#include "ui/overlays/placement/preview_placement.h"

#include <algorithm>
#include <cstddef>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/placement/preview_placement_paint.h"

namespace quorin::ui {
namespace {

using TargetKind = PlacementTarget::Kind;

// Two panes side by side, 400 x 300 each, with a 2-px divider between.
PaneLayout two_panes() {
  // Pane 2 starts at x 402, just past the divider at 400 and 401. The divider's id, 7, differs
  // from both pane ids, so a mixed-up id would show in the tests.
  PaneLayout layout;
  layout.rects = {PaneRect{1, Rect{0, 0, 400, 300}}, PaneRect{2, Rect{402, 0, 400, 300}}};
  layout.dividers = {SplitDivider{7, Rect{400, 0, 2, 300}, false}};
  return layout;
}

TEST(PaneHalfRect, FlagsPickTheWholePaneOrOneHalf) {
  const Rect pane{10, 20, 200, 100};
  struct Case {
    std::uint32_t flags;
    Rect want;
  };
  // Bit 0 asks for a half, 256 splits top and bottom instead of left and right, and 65536 takes
  // the second half. With all three, the 100 px high pane at y 20 gives its lower 50 px, from y
  // 70.
  const Case cases[] = {
      {0, pane},
      {1, {10, 20, 100, 100}},
      {1 + 65536, {110, 20, 100, 100}},
      {1 + 256, {10, 20, 200, 50}},
      {1 + 256 + 65536, {10, 70, 200, 50}},
      {256 + 65536, pane},  // without bit 0 the other bits mean nothing
  };
  for (const Case& c : cases) EXPECT_EQ(pane_half_rect(pane, c.flags), c.want) << c.flags;
}

TEST(PlacementTargetAt, DividerHalvesPaneOrNothing) {
  const PaneLayout layout = two_panes();
  struct Case {
    const char* name;
    float x, y;
    TargetKind kind;
    std::uint32_t id;
    bool vertical, second;
  };
  // The right pane spans x 402 to 802, so 780 lies 22 px from its right side and 500 lies 98 px
  // from its left, just under a quarter of its width. In the corner case the point is 10 px from
  // the top and 20 px from the left.
  const Case cases[] = {
      {"on the divider", 401, 150, TargetKind::Divider, 7, false, false},
      {"right band of the right pane", 780, 150, TargetKind::Half, 2, false, true},
      {"left band of the right pane (outside the divider's slack)", 500, 150, TargetKind::Half, 2, false, false},
      {"top band wins in a corner", 20, 10, TargetKind::Half, 1, true, false},
      {"bottom band", 200, 290, TargetKind::Half, 1, true, true},
      {"the middle", 200, 150, TargetKind::Pane, 1, false, false},
      {"below every pane", 200, 400, TargetKind::None, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlacementTarget t = placement_target_at(layout, c.x, c.y);
    EXPECT_EQ(t.kind, c.kind);
    // Without a target the other fields have no meaning, so they are not compared.
    if (c.kind == TargetKind::None) continue;
    EXPECT_EQ(t.id, c.id);
    EXPECT_EQ(t.vertical, c.vertical);
    EXPECT_EQ(t.second_half, c.second);
  }
  const PlacementTarget right = placement_target_at(layout, 780, 150);
  // Takes the target the whole way to a rectangle: the right half of pane 2 starts at 402 + 200 =
  // 602.
  EXPECT_EQ(pane_half_rect(layout.rects[1].rect, pane_half_flags(right)), (Rect{602, 0, 200, 300}));
}

class PlacementPaint : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  const store::ThemePalette& palette = store::theme_palette();

  // Opens the placement and sets the fade to its end, since nothing steps the animation here.
  PreviewPlacement shown(std::size_t panes) {
    PreviewPlacement p;
    open_preview_placement(p, fonts, 1, panes);
    p.anim = 1;
    return p;
  }
  std::vector<gpu::RectInstance> paint(const PreviewPlacement& p, const PaneLayout& layout, const Rect& content) {
    gpu::FrameLayers layers(800, 600);
    draw_preview_placement(p, layout, content,
                           OverlayCanvas{.layers = layers, .width = 800, .height = 600, .palette = palette});
    return layers.layers[kOverlayLayer].rects;
  }
  std::size_t count_colour(const std::vector<gpu::RectInstance>& rects, gpu::Color c) {
    // The wanted colour goes through rect_instance like the drawn ones, so both sides are
    // converted alike and can be compared exactly.
    const gpu::RectInstance probe = gpu::rect_instance(c, 0, 0, 1, 1, 0);
    return static_cast<std::size_t>(std::count_if(rects.begin(), rects.end(), [&](const gpu::RectInstance& r) {
      return r.r == probe.r && r.g == probe.g && r.b == probe.b && r.a == probe.a;
    }));
  }
};

TEST_F(PlacementPaint, LabelBoxesShrinkWithTheirPane) {
  const PreviewPlacement p = shown(1);
  EXPECT_EQ(text::layout_text(p.labels[0]), "Into group 1");
  struct Case {
    const char* name;
    Rect pane;
    float w, h;
  };
  // A width of 0 means that it is not checked, because it then depends on the label's text. The
  // box is held to 16 px less than the pane: 40 - 16 = 24 high and 60 - 16 = 44 wide. In a tall
  // pane it keeps its height of 30.
  const Case cases[] = {
      {"40 px high: the box is clamped to 24 px", {0, 0, 400, 40}, 0, 24},
      {"60 px wide: the box is 44 px", {0, 0, 60, 300}, 44, 30},
      {"tall enough: 30 px", {0, 0, 400, 300}, 0, 30},
  };
  const gpu::Color fill = palette[store::PaletteEntry::bg_float];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaneLayout layout;
    layout.rects = {PaneRect{1, c.pane}};
    const auto rects = paint(p, layout, c.pane);
    const gpu::RectInstance probe = gpu::rect_instance(fill, 0, 0, 1, 1, 0);
    const auto box = std::find_if(rects.begin(), rects.end(), [&](const gpu::RectInstance& r) {
      // The fill colour alone might match other rectangles, so the corner radius of 8 is compared
      // too.
      return r.r == probe.r && r.g == probe.g && r.b == probe.b && r.a == probe.a && r.radius == 8;
    });
    ASSERT_NE(box, rects.end());
    EXPECT_FLOAT_EQ(box->height, c.h);
    if (c.w > 0) {
      EXPECT_FLOAT_EQ(box->width, c.w);
    }
  }
}

TEST_F(PlacementPaint, OnlyATargetIsLit) {
  PreviewPlacement p = shown(2);
  const PaneLayout layout = two_panes();
  const Rect content{0, 0, 802, 300};
  const gpu::Color tint = palette[store::PaletteEntry::drop_tint];
  // No target: the dim, the boxes and the hint, nothing in the drop tint.
  EXPECT_EQ(count_colour(paint(p, layout, content), tint), 0u);
  // This point gives half a pane and the next one the divider. Each lights one area, and the
  // divider adds its line.
  p.target = placement_target_at(layout, 780, 150);
  EXPECT_EQ(count_colour(paint(p, layout, content), tint), 1u);
  p.target = placement_target_at(layout, 401, 150);
  const auto rects = paint(p, layout, content);
  ASSERT_EQ(count_colour(rects, tint), 1u);
  EXPECT_EQ(count_colour(rects, palette[store::PaletteEntry::accent]), 1u);  // the line along the divider
  // Closed and faded out: nothing at all.
  close_preview_placement(p);
  // Closing alone does not stand for the end of the fade, so the value is set to 0 by hand.
  p.anim = 0;
  EXPECT_TRUE(paint(p, layout, content).empty());
}

}  // namespace
}  // namespace quorin::ui
