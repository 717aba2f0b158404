/*
 * Checks the geometry and input of the thumbnail strip: where items are drawn, which one a point
 * hits, and how the scrollbar and the wheel turn into positions. A position is a fractional item
 * index, and the item at that index sits in the middle of the strip. Drawing, hit testing and
 * dragging must agree on this, so the tests share one strip rect and a frame describing the same
 * strip.
 */
#include "ui/views/gallery/gallery_strip.h"

#include <gtest/gtest.h>

#include "store/settings/settings_reset.h"

namespace quorin::ui {
namespace {

constexpr float kStripFont = 14.0F;
// A bottom strip of an 800 x 600 area: 64-px thumbnails every 74 px,
// their centre line at y 524.
const Rect kStrip{0, 478, 800, 122};
const StripFrame kStripFrame{.placement = {.side = 0, .floating = false, .reveal = 1.0F},
                        .area = {0, 0, 800, 600},
                        .bottom = 0,
                        .top_offset = 0,
                        .thumb = 64,
                        .font_size = kStripFont};

TEST(GalleryStrip, ThumbnailsCentreOnTheCurrentItemAndShrinkWithDistance) {
  // Each item lies 74 px from the next, so item 5 at position 3 is at 400 + 2 x 74 = 548. A
  // vertical strip steps by 104 instead, since the 30 px of labels sit between its thumbnails.
  EXPECT_EQ(strip_item_center(kStrip, false, 3, 3.0F, kStripFont), (StripPoint{400, 524}));
  EXPECT_EQ(strip_item_center(kStrip, false, 5, 3.0F, kStripFont), (StripPoint{548, 524}));
  EXPECT_EQ(strip_item_center(Rect{0, 0, 92, 600}, true, 2, 3.0F, kStripFont), (StripPoint{46, 300 - 104}));
  const StripItemScale far = strip_item_scale(9, 3.0F);
  EXPECT_FLOAT_EQ(far.size, 0.7F);
  EXPECT_FLOAT_EQ(far.opacity, 0.45F);
  const StripItemScale near = strip_item_scale(3, 3.0F);
  EXPECT_FLOAT_EQ(near.size, 1.0F);
  EXPECT_FLOAT_EQ(near.opacity, 1.0F);
  // The end of the range is exclusive and both ends are clamped to the items. At position 50,
  // items 45 to 55 have their centres on the strip, so 42 to 59 includes a margin on both sides.
  EXPECT_EQ(strip_visible_range(kStrip, false, 100, 3.0F, kStripFont), (StripRange{0, 12}));
  EXPECT_EQ(strip_visible_range(kStrip, false, 100, 50.0F, kStripFont), (StripRange{42, 59}));
  EXPECT_EQ(strip_visible_range(kStrip, false, 5, 3.0F, kStripFont), (StripRange{0, 5}));
}

TEST(GalleryStrip, APointHitsTheNearestThumbnailOrItsLabels) {
  struct Case {
    float x, y;
    std::optional<std::size_t> item;
  };
  // A full-size thumbnail reaches 32 px from its centre, so item 3 covers y 492 to 556 and its
  // labels run on to 586.
  const Case cases[] = {
      {548, 524, 5},             {400, 524, 3},
      {400, 586, 3},             // on the labels below the thumbnail
      {400, 587, std::nullopt},  // past them
      {400, 491, std::nullopt},  // above the thumbnails
      {437, 524, std::nullopt},  // between two thumbnails
  };
  for (const Case& c : cases) EXPECT_EQ(gallery_item_at(kStripFrame, 100, c.x, c.y, 3.0F), c.item) << c.x << "," << c.y;
  EXPECT_EQ(gallery_item_at(kStripFrame, 0, 400, 524, 0.0F), std::nullopt);
  StripFrame hidden = kStripFrame;
  hidden.placement = {.side = 0, .floating = true, .reveal = 0.0F};
  // The scan goes past y 600 to cover the place the hidden strip has slid to.
  for (float y = 0; y < 800; y += 4) EXPECT_EQ(gallery_item_at(hidden, 100, 400, y, 3.0F), std::nullopt) << y;
}

TEST(GalleryStrip, TheScrollbarRunsAlongTheOuterEdge) {
  const auto bar = strip_scrollbar(kStrip, 0, 100, 99.0F, kStripFont);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->track, (Rect{8, 592, 784, 5}));
  // The thumb's share of the track is 11 of 100 items, and at the last item it ends flush with the
  // track at x 792.
  EXPECT_NEAR(bar->thumb.width, 784.0F * 11.0F / 100.0F, 1e-3);
  EXPECT_NEAR(bar->thumb.x + bar->thumb.width, 792.0F, 1e-3);
  EXPECT_EQ(strip_scrollbar(kStrip, 0, 1, 0.0F, kStripFont), std::nullopt);
  EXPECT_EQ(strip_scrollbar(Rect{0, 0, 44, 122}, 0, 100, 0.0F, kStripFont), std::nullopt);  // a 28-px track
  const auto right = strip_scrollbar(Rect{708, 0, 92, 600}, 3, 2, 0.0F, kStripFont);
  ASSERT_TRUE(right);
  EXPECT_EQ(right->track, (Rect{792, 8, 5, 584}));

  const float free = 784.0F - bar->thumb.width;
  // The last argument is where the thumb was grabbed, and it is taken off the pointer first. The
  // thumb then starts halfway along its free travel, which gives 99 / 2 = 49.5.
  EXPECT_NEAR(*strip_position_from_drag(kStripFrame, 100, 8.0F + free / 2.0F + 10.0F, 10.0F), 49.5F, 1e-3);
  EXPECT_FLOAT_EQ(*strip_position_from_drag(kStripFrame, 100, -50.0F, 0.0F), 0.0F);
  EXPECT_EQ(strip_position_from_drag(kStripFrame, 1, 100.0F, 0.0F), std::nullopt);
}

TEST(GalleryStrip, TheWheelMovesTheTargetWithinTheItems) {
  store::reset_all_settings_for_tests();
  Tab tab;
  EXPECT_FLOAT_EQ(gallery_wheel(tab, true, 0.0F, -84.0F), 0.0F);  // no items
  tab.rows.resize(5);
  tab.gallery_target = 2.0F;
  struct Case {
    std::uint8_t side;
    bool precise;
    float dx, dy;
    float target;
  };
  // 42 px of scrolling is one item, so -84 moves from 2 to 4, and results are clamped to 0 and 4.
  // The cases share one tab and each starts from 2, which holds because gallery_wheel returns the
  // new target without storing it.
  const Case cases[] = {
      {0, true, 0.0F, -84.0F, 4.0F},
      {0, true, 0.0F, 500.0F, 0.0F},
      {0, true, 0.0F, -500.0F, 4.0F},
      {0, false, 0.0F, -1.0F, 2.0F + 66.0F / 42.0F},  // a notch: three lines of 22 px
      {0, true, 42.0F, -42.0F, 1.0F},                  // a tie: along a horizontal strip
      {2, true, 42.0F, -42.0F, 3.0F},
      {2, true, -84.0F, 10.0F, 4.0F},                  // the larger delta wins
  };
  for (const Case& c : cases) {
    tab.gallery_strip_side = c.side;
    EXPECT_FLOAT_EQ(gallery_wheel(tab, c.precise, c.dx, c.dy), c.target) << c.dx << "," << c.dy;
  }
}

}  // namespace
}  // namespace quorin::ui
