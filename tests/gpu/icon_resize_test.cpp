#include "gpu/icon_pictures.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::gpu {
namespace {

using Pixels = std::vector<std::uint8_t>;

IconImage image(Pixels pixels, std::uint32_t width, std::uint32_t height) {
  return IconImage{std::move(pixels), width, height};
}

TEST(IconResize, BoxAverageBilinearAndDegenerateInputs) {
  // 2 x 2 opaque to 1 x 1: the average of the four pixels.
  const Pixels two = {0, 0, 0, 255, 100, 100, 100, 255, 200, 0, 0, 255, 100, 0, 200, 255};
  EXPECT_EQ(resize_icon(image(two, 2, 2), 1).pixels, (Pixels{100, 25, 75, 255}));
  // 1 x 1 to 4 x 4: the pixel repeated.
  const Pixels one = {10, 20, 30, 128};
  const Pixels big = resize_icon(image(one, 1, 1), 4).pixels;
  ASSERT_EQ(big.size(), 64U);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ((Pixels(big.begin() + i * 4, big.begin() + i * 4 + 4)), one) << i;
  }
  // Half-transparent neighbours keep their colour instead of darkening.
  EXPECT_EQ(resize_icon(image({255, 0, 0, 255, 0, 0, 0, 0}, 2, 1), 1).pixels, (Pixels{255, 0, 0, 128}));
  // Same size: unchanged; empty or short data: transparent.
  EXPECT_EQ(resize_icon(image(two, 2, 2), 2).pixels, two);
  EXPECT_EQ(resize_icon(image({}, 0, 0), 2).pixels, Pixels(16, 0));
  EXPECT_EQ(resize_icon(image(one, 2, 2), 1).pixels, Pixels(4, 0));
}

}  // namespace
}  // namespace quorin::gpu
