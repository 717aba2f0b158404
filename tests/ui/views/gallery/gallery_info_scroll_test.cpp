#include "ui/views/gallery/gallery_info_scroll.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorin::ui {
namespace {

TEST(GalleryInfoScroll, ContentSizeByArrangement) {
  const std::vector<InfoAttributeWidths> attributes = {{50, 120}, {80, 60}, {10, 10}};
  const InfoContentSize wide = info_content_size(100, attributes, true, 22);
  EXPECT_FLOAT_EQ(wide.width, 3 * 136 - 20 + 32);
  EXPECT_FLOAT_EQ(wide.height, 0.85F * 22 + 32 + 22 + 32);
  const InfoContentSize stacked = info_content_size(100, attributes, false, 22);
  EXPECT_FLOAT_EQ(stacked.width, 120 + 32);
  EXPECT_FLOAT_EQ(stacked.height, (0.85F * 22 + 22 + 10) * 3 + 22 + 10 + 32);
  EXPECT_FLOAT_EQ(info_content_size(300, {}, true, 22).width, 332);
}

TEST(GalleryInfoScroll, TracksAndThumbs) {
  const Rect info{0, 0, 200, 300};
  EXPECT_EQ(info_hscroll_track(info, 3, false), (Rect{8, 292, 184, 5}));
  EXPECT_EQ(info_hscroll_track(info, 3, true), (Rect{8, 292, 176, 5}));
  EXPECT_EQ(info_vscroll_track(info, 3, true), (Rect{192, 8, 5, 276}));
  EXPECT_EQ(info_vscroll_track(info, 2, false), (Rect{3, 8, 5, 284}));  // a left panel's outer edge

  EXPECT_EQ(track_thumb(8, 100, 100, 200, 50), (TrackThumb{33, 50}));
  EXPECT_EQ(track_thumb(8, 100, 100, 5000, 9999), (TrackThumb{80, 28}));
  EXPECT_EQ(track_thumb(8, 100, 100, 100.4F, 0), std::nullopt);  // nothing hidden
  EXPECT_EQ(track_thumb(8, 28, 100, 200, 0), std::nullopt);      // too short a track
}

TEST(GalleryInfoScroll, DraggingTheThumbScrollsByTheSameProportion) {
  Tab tab;
  tab.gallery_details_side = 3;
  const Rect info{0, 0, 200, 300};
  const InfoContentSize content{200, 600};  // only the vertical bar: a 284-px track, 142-px thumb
  EXPECT_TRUE(drag_gallery_scrollbar(tab, {.horizontal = false, .pointer = 89, .grab = 10}, info, content));
  EXPECT_FLOAT_EQ(tab.gallery_info_scroll_y, 150.0F);
  EXPECT_FALSE(drag_gallery_scrollbar(tab, {.horizontal = false, .pointer = 89.001F, .grab = 10}, info, content));
  EXPECT_FALSE(drag_gallery_scrollbar(tab, {.horizontal = true, .pointer = 50, .grab = 0}, info, content));
  EXPECT_FLOAT_EQ(tab.gallery_info_scroll_x, 0.0F);
}

// A panel below the image scrolls sideways under a vertical wheel (wheel
// down moves towards its end); one beside the image scrolls down; a panel
// with nothing hidden leaves the wheel to the gallery.
TEST(GalleryInfoScroll, TheWheelScrollsAnOverflowingPanelAlongItsLength) {
  const Rect info{0, 0, 200, 300};
  struct Case {
    std::uint8_t side;
    InfoContentSize content;
    float dx, dy;
    bool taken;
    float x, y;
  };
  const Case cases[] = {
      {0, {500, 600}, 0, -40, true, 40, 0},   // below: sideways, never down
      {0, {500, 600}, 0, 40, false, 0, 0},    // already at its start
      {3, {500, 600}, 0, -40, true, 0, 40},   // beside: down
      {3, {500, 600}, -30, 0, true, 30, 0},   // and sideways by the horizontal delta
      {3, {200, 300}, 0, -40, false, 0, 0},   // nothing hidden
      {2, {200, 340}, 0, -900, true, 0, 40},  // kept within what is hidden
  };
  for (const Case& c : cases) {
    Tab tab;
    tab.gallery_details_side = c.side;
    EXPECT_EQ(wheel_gallery_info(tab, info, c.content, c.dx, c.dy), c.taken) << int{c.side} << " " << c.dy;
    EXPECT_FLOAT_EQ(tab.gallery_info_scroll_x, c.x);
    EXPECT_FLOAT_EQ(tab.gallery_info_scroll_y, c.y);
  }
}

}  // namespace
}  // namespace quorin::ui
