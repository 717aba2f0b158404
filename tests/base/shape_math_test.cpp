#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/gamma_alpha.h"
#include "base/rounded_rect_distance.h"

namespace quorin::base {
namespace {

TEST(GammaAlpha, EndsStayAndMiddleBytesBend) {
  const struct {
    int alpha;
    float exponent;
    int out;
  } cases[] = {
      {128, 2.0F, 64},   // 255 × (128/255)² = 64.25
      {255, 2.0F, 255},  {0, 0.5F, 0},    {255, 0.6F, 255},
      {77, 1.0F, 77},    // exponent 1 changes nothing
      {128, 0.5F, 181},  // thickened: 255 × √(128/255) = 180.66
      {1, 1.6F, 0},      // 255 × (1/255)^1.6 = 0.03
      {64, 1.5F, 32},    // 31.94 rounds up
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gamma_alpha(static_cast<std::uint8_t>(c.alpha), c.exponent), c.out) << c.alpha << " ^ " << c.exponent;
  }
  EXPECT_EQ(gamma_alpha(100, std::numeric_limits<float>::quiet_NaN()), 100);
}

TEST(RoundedRectDistance, InsideNegativeOutsidePositiveCornersRounded) {
  const struct {
    float px, py, r, d;
  } cases[] = {
      {5, 5, 0, -5},       // the centre of a 10 × 10 square
      {10, 5, 0, 0},       // on the right edge
      {13, 5, 0, 3},       // 3 px right of it
      {5, 5, 2, -5},       // the radius does not move the centre's distance
      {13, 14, 0, 5},      // beyond the corner: √(3² + 4²)
      {10, 10, 3, 3 * std::sqrt(2.0F) - 3},  // the corner itself lies outside a rounded corner
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(rounded_rect_distance(c.px, c.py, 0, 0, 10, 10, c.r), c.d, 1e-5F) << c.px << "," << c.py << " r " << c.r;
  }
}

}  // namespace
}  // namespace quorin::base
