/*
 * Decodes the built-in icon and checks its size and the alpha of three pixels.
 */
#include "platform/window/app_icon.h"

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

TEST(AppIcon, TheBuiltInIconDecodesToA64PixelSquareWithTransparentCorners) {
  const auto icon = app_icon_image();
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->width, 64u);
  EXPECT_EQ(icon->height, 64u);
  ASSERT_EQ(icon->pixels.size(), 64u * 64u * 4u);
  // Rows of four-byte pixels, alpha last: (63, 63) reads byte 4095 * 4 + 3 = 16383, the last one.
  const auto alpha = [&](std::uint32_t x, std::uint32_t y) { return icon->pixels[(y * 64 + x) * 4 + 3]; };
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(63, 63), 0);
  EXPECT_EQ(alpha(32, 32), 255);
}

}  // namespace
}  // namespace quorin::platform
