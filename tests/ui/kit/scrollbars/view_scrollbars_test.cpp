/*
 * Checks which palette colour a scrollbar thumb takes, when a thumb exists and how tall it is, and
 * where scroll marks land on the track. The cases call the functions directly with fixed numbers;
 * the last test also paints marks into a draw list, so that the painted position can be held
 * against the same track arithmetic. The colour test resets the settings first because it reads
 * the current theme's palette.
 */
#include <gtest/gtest.h>

#include <array>

#include "store/settings/settings_reset.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/scrollbar_geometry.h"
#include "ui/kit/scrollbars/view_scrollbars.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

TEST(ViewScrollbars, ThumbColourFollowsDragThenHover) {
  store::reset_all_settings_for_tests();
  const store::ThemePalette& p = store::theme_palette();
  DragCapture capture = capture::ViewScrollbar{.variant = 1, .column = 2, .pane_id = 5, .grab = 0};
  const std::optional<ScrollbarKey> hover = ScrollbarKey{5, ScrollbarKind::Column, 3};
  struct Case { ScrollbarKey key; PaletteEntry colour; };
  // The last three keys each differ from the dragged bar in one part alone, the column, the pane
  // or the kind, and so fall back to the plain colour.
  const std::array<Case, 5> cases{{
      {{5, ScrollbarKind::Column, 2}, PaletteEntry::accent},
      {{5, ScrollbarKind::Column, 3}, PaletteEntry::scrollbar_thumb_hover},
      {{5, ScrollbarKind::Column, 1}, PaletteEntry::scrollbar_thumb},
      {{6, ScrollbarKind::Column, 2}, PaletteEntry::scrollbar_thumb},
      {{5, ScrollbarKind::View, 2}, PaletteEntry::scrollbar_thumb},
  }};
  for (const Case& c : cases) {
    EXPECT_EQ(view_scrollbar_thumb_colour(capture, hover, c.key), p[c.colour]) << c.key.column;
  }
  // The column does not tell bars of other kinds apart.
  EXPECT_TRUE(scrollbar_key_eq({5, ScrollbarKind::View, 0}, {5, ScrollbarKind::View, 9}));
  EXPECT_FALSE(scrollbar_key_eq({5, ScrollbarKind::Column, 0}, {5, ScrollbarKind::Column, 9}));
}

TEST(ViewScrollbars, ThumbLengthAndPresence) {
  // A track of 400 px: 500 - 60 (top) - 24 (bottom) - 4 x spacing 4.
  const auto fits = scrollbar_thumb(0, 400, 800, 500, 24, 60, 4);
  // Content exactly as tall as the track already fits, so there is no bar.
  EXPECT_FALSE(fits);
  // In proportion the thumb would be 400 * 400 / 400000 = 0.4 px, far below the 28 px it gets.
  const auto bar = scrollbar_thumb(0, 1000 * 400, 800, 500, 24, 60, 4);
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->thumb_height, 28.0F);
  EXPECT_FLOAT_EQ(bar->track_x, 790.0F);
}

TEST(ViewScrollbars, MarksSpanTheTrackAndNeverFadeOut) {
  const Rect track{100, 50, 8, 300};
  EXPECT_EQ(scroll_mark_rect(track, 0.0F, 10, 20), (Rect{108.5F, 70, 11, 3}));
  const Rect last = scroll_mark_rect(track, 1.0F, 10, 20);
  EXPECT_FLOAT_EQ(last.y + last.height, 20 + track.y + track.height);  // flush with the track's end
  EXPECT_FLOAT_EQ(scroll_mark_alpha(0.1F), 0.35F);
  EXPECT_FLOAT_EQ(scroll_mark_alpha(0.8F), 0.8F);
  EXPECT_FLOAT_EQ(scroll_mark_alpha(3.0F), 1.0F);

  gpu::DrawList list;
  const ui::ScrollMarks marks{.folder = "/f", .rows = {0, 9}, .fade = 1.0F};
  draw_scroll_marks(list, track, marks, 500.0F, 0, 0, [](std::uint32_t row) { return row * 50.0F; });
  ASSERT_EQ(list.rects.size(), 2u);
  // Row 9 lies at 450 of 500, a fraction of 0.9, and a mark 3 px high leaves 300 - 3 = 297 px to
  // travel.
  EXPECT_FLOAT_EQ(list.rects[1].y, 50 + 0.9F * 297);
  // A content height of zero gives no fraction to place a mark by, so nothing is added.
  draw_scroll_marks(list, track, marks, 0.0F, 0, 0, [](std::uint32_t) { return 0.0F; });
  EXPECT_EQ(list.rects.size(), 2u);
}

}  // namespace
}  // namespace quorin::ui
