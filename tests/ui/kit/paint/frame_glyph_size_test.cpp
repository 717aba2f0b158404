/*
 * Checks how a fractional or a negative font size becomes a whole glyph size.
 */
#include "ui/kit/paint/frame_glyph_size.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TEST(FrameGlyphSize, RoundsTheFontSizeAndGivesNothingBelowOne) {
  EXPECT_EQ(frame_glyph_size(14.4f), 14);
  EXPECT_EQ(frame_glyph_size(-3), 0);
}

}  // namespace
}  // namespace quorin::ui
