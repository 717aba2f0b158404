/*
 * Checks how an icon's transparent margin is trimmed. The crop finds the box around all pixels
 * with alpha of 24 or more and cuts to it, unless the box is too small or the pixel data does not
 * fit the stated size. The helper stores each pixel's own coordinates in its red and green bytes,
 * so the result shows where its pixels came from.
 */
#include "gpu/icon_crop.h"

#include <gtest/gtest.h>

namespace quorin::gpu {
namespace {

// A 64 × 64 transparent picture with a box of `alpha` from (x0, y0) to
// (x1, y1), both included.
IconImage picture_with_box(std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, std::uint8_t alpha) {
  IconImage image{.pixels = std::vector<std::uint8_t>(64 * 64 * 4, 0), .width = 64, .height = 64};
  for (std::uint32_t y = y0; y <= y1; ++y) {
    for (std::uint32_t x = x0; x <= x1; ++x) {
      std::uint8_t* p = &image.pixels[(std::size_t{y} * 64 + x) * 4];
      // Coordinates stay below 64, so they fit in a byte unchanged.
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[3] = alpha;
    }
  }
  return image;
}

TEST(IconCrop, CutsToTheBoxOfVisiblePixels) {
  struct Case {
    const char* what;
    std::uint32_t x0, y0, x1, y1;
    std::uint8_t alpha;
    std::uint32_t width, height;  // of the result
  };
  // Corners are inclusive: 4 to 59 is 56 wide and 6 to 57 is 52 high. The smallest side that is
  // cut is 64 / 8 = 8, so columns 0 to 7 pass and 0 to 6 do not.
  const Case cases[] = {
      {"a normal margin is cut away", 4, 6, 59, 57, 255, 56, 52},
      {"alpha 24 counts", 10, 10, 41, 41, 24, 32, 32},
      {"alpha 23 does not: nothing to cut to", 10, 10, 41, 41, 23, 64, 64},
      {"a tiny glyph on a large canvas stays whole", 30, 30, 36, 36, 255, 64, 64},
      {"a box one eighth wide is cut", 0, 0, 7, 63, 255, 8, 64},
      {"narrower than an eighth stays whole", 0, 0, 6, 63, 255, 64, 64},
      {"the whole picture stays", 0, 0, 63, 63, 255, 64, 64},
  };
  for (const Case& c : cases) {
    const IconImage out = crop_icon_to_content(picture_with_box(c.x0, c.y0, c.x1, c.y1, c.alpha));
    EXPECT_EQ(out.width, c.width) << c.what;
    EXPECT_EQ(out.height, c.height) << c.what;
    ASSERT_EQ(out.pixels.size(), std::size_t{out.width} * out.height * 4) << c.what;
  }
  // The cut keeps the pixels where they were: its first pixel is the box's
  // top-left corner.
  const IconImage cut = crop_icon_to_content(picture_with_box(4, 6, 59, 57, 255));
  EXPECT_EQ(cut.pixels[0], 4);
  EXPECT_EQ(cut.pixels[1], 6);
  const std::size_t last = cut.pixels.size() - 4;
  EXPECT_EQ(cut.pixels[last], 59);
  EXPECT_EQ(cut.pixels[last + 1], 57);
}

TEST(IconCrop, AMalformedPictureIsLeftAlone) {
  // A 4 x 4 picture needs 64 bytes and this one has 10, so scanning it by width and height would
  // read past the end.
  IconImage odd{.pixels = std::vector<std::uint8_t>(10, 255), .width = 4, .height = 4};
  EXPECT_EQ(crop_icon_to_content(odd), odd);
  EXPECT_EQ(crop_icon_to_content(IconImage{}), IconImage{});
}

}  // namespace
}  // namespace quorin::gpu
