#include "ui/kit/paint/scrollbar_geometry.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

// A view 500 high with its track from y 20, 36 px above its end (32 inset
// and 4 of spacing): a 444-px track at x 290.
constexpr float kRight = 300, kView = 500, kInset = 32, kTop = 20, kSpacing = 1;
constexpr float kTrack = kView - kTop - kInset - 4;

TEST(ScrollbarGeometry, ThumbFromTheContentHeight) {
  EXPECT_FALSE(scrollbar_thumb(0, kTrack, kRight, kView, kInset, kTop, kSpacing));
  const auto just = scrollbar_thumb(0, kTrack + 1, kRight, kView, kInset, kTop, kSpacing);
  ASSERT_TRUE(just);
  EXPECT_FLOAT_EQ(just->track_x, 290);
  EXPECT_FLOAT_EQ(just->track_width, 8);
  EXPECT_FLOAT_EQ(just->track_height, kTrack);
  EXPECT_NEAR(just->thumb_height, kTrack - 1, 0.01F);
  // A very long list keeps a 28-px thumb; scrolled to the end it sits at
  // the bottom of the track.
  const auto long_list = scrollbar_thumb(1e6F, 1e6F, kRight, kView, kInset, kTop, kSpacing);
  ASSERT_TRUE(long_list);
  EXPECT_FLOAT_EQ(long_list->thumb_height, 28);
  EXPECT_FLOAT_EQ(long_list->thumb_y, kTop + kTrack - 28);
  // A track of 28 px or less shows nothing.
  EXPECT_FALSE(scrollbar_thumb(0, 1000, kRight, kTop + 28 + kInset + 4, kInset, kTop, kSpacing));

  // The track takes a point from its left and top edges on.
  struct Case {
    float x, y;
    bool on;
  };
  const Case cases[] = {{290, 20, true}, {297.9F, 463.9F, true}, {298, 100, false}, {289.9F, 100, false},
                        {295, 464, false}, {295, 19.9F, false}};
  for (const Case& c : cases) EXPECT_EQ(point_in_scrollbar(just, c.x, c.y), c.on) << c.x << "," << c.y;
  EXPECT_FALSE(point_in_scrollbar(std::nullopt, 290, 20));
}

TEST(ScrollbarGeometry, DraggingMapsThePointerOntoTheTravel) {
  const float content = 2 * kTrack;  // thumb half the track
  const ScrollbarDrag middle =
      scrollbar_drag_offset(kTop + kTrack / 4, content, kRight, kView, kInset, kTop, kSpacing);
  EXPECT_FLOAT_EQ(middle.max_offset, kTrack);
  EXPECT_FLOAT_EQ(middle.offset, kTrack / 2);
  EXPECT_FLOAT_EQ(scrollbar_drag_offset(-50, content, kRight, kView, kInset, kTop, kSpacing).offset, 0);
  EXPECT_FLOAT_EQ(scrollbar_drag_offset(9000, content, kRight, kView, kInset, kTop, kSpacing).offset, kTrack);
  const ScrollbarDrag none = scrollbar_drag_offset(100, 10, kRight, kView, kInset, kTop, kSpacing);
  EXPECT_FLOAT_EQ(none.offset, 0);
  EXPECT_FLOAT_EQ(none.max_offset, 0);
}

}  // namespace
}  // namespace quorin::ui
