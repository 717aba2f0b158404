/*
 * Checks the colours that show a file's age. An age in seconds becomes a position from 1 for new
 * down to 0, the position picks a colour between the stops of a ramp held in OKLCH, and that is
 * converted to sRGB. Each step is tested by itself, with its limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fs/rows/age_ramp.h"
#include "fs/rows/oklch.h"

namespace quorin::fs {
namespace {

TEST(AgeColour, LinearToSrgbSpotValuesAndClamping) {
  const struct {
    // 0.0031308 is where the sRGB curve changes from a straight line to a power: times 12.92 it
    // gives 0.04045.
    float in, out;
  } cases[] = {{0.0F, 0.0F}, {1.0F, 1.0F}, {0.0031308F, 0.04045F}, {0.5F, 0.7354F}, {-0.3F, 0.0F}, {2.0F, 1.0F}};
  for (const auto& c : cases) EXPECT_NEAR(linear_to_srgb(c.in), c.out, 1e-4F) << c.in;
  EXPECT_EQ(linear_to_srgb(std::numeric_limits<float>::quiet_NaN()), 0.0F);
}

TEST(AgeColour, OklchRoundTripsTheRampStops) {
  // White has no chroma, so its hue means nothing and is not checked.
  const Oklch white = srgb_to_oklch(255, 255, 255);
  EXPECT_NEAR(white.l, 1.0F, 1e-3F);
  EXPECT_NEAR(white.c, 0.0F, 1e-3F);
  for (const AgeRampStop& s : age_ramp_stops) {
    const Oklch o = srgb_to_oklch(s.r, s.g, s.b);
    EXPECT_GE(o.h, 0.0F);
    EXPECT_LT(o.h, 360.0F);
    const auto rgb = oklch_to_color(o.l, o.c, o.h, 0.5F);
    EXPECT_NEAR(rgb[0] * 255.0F, s.r, 0.6F);
    EXPECT_NEAR(rgb[1] * 255.0F, s.g, 0.6F);
    EXPECT_NEAR(rgb[2] * 255.0F, s.b, 0.6F);
    EXPECT_EQ(rgb[3], 0.5F);
  }
  // Out of gamut: channels clamp instead of leaving 0..1.
  for (const float ch : oklch_to_color(0.9F, 0.4F, 140.0F, 1.0F)) {
    EXPECT_GE(ch, 0.0F);
    EXPECT_LE(ch, 1.0F);
  }
}

TEST(AgeColour, RampEndsAndInterpolation) {
  const auto& table = age_ramp_oklch();
  const auto same = [](Oklch a, Oklch b) {
    EXPECT_NEAR(a.l, b.l, 1e-5F);
    EXPECT_NEAR(a.c, b.c, 1e-5F);
    // Hue is in degrees, up to 360, so it gets a wider tolerance than the other two.
    EXPECT_NEAR(a.h, b.h, 1e-3F);
  };
  same(age_ramp_color(1.0F), table[0]);
  // Positions outside the stops take the nearest end: 7 gives the first colour, and 0, below the
  // last stop at 0.06, the last.
  same(age_ramp_color(7.0F), table[0]);
  same(age_ramp_color(0.06F), table[6]);
  same(age_ramp_color(0.0F), table[6]);
  same(age_ramp_color(0.483F), table[3]);

  // 0.9 lies between orange and yellow.
  const float f = (1.0F - 0.9F) / (1.0F - 0.812F);
  const Oklch mid = age_ramp_color(0.9F);
  EXPECT_NEAR(mid.l, table[0].l + (table[1].l - table[0].l) * f, 1e-5F);
  EXPECT_NEAR(mid.c, table[0].c + (table[1].c - table[0].c) * f, 1e-5F);
  EXPECT_NEAR(mid.h, table[0].h + (table[1].h - table[0].h) * f, 1e-3F);
}

TEST(AgeColour, AgePositionStepsAndFallOff) {
  // A limit belongs to the older step: 3599 seconds is still 1, 3600 is 0.82. A time in the future
  // counts as new.
  const struct {
    std::int64_t age;
    float stepped;
  } steps[] = {{0, 1.0F},           {3599, 1.0F},           {3600, 0.82F},       {30 * 3600, 0.62F},
               {200 * 3600, 0.44F}, {1000 * 3600, 0.24F},   {9000 * 3600LL, 0.06F}, {-50, 1.0F}};
  for (const auto& s : steps) EXPECT_FLOAT_EQ(age_position(s.age, true), s.stepped) << s.age;

  EXPECT_FLOAT_EQ(age_position(0, false), 1.0F);
  // Six hours lose log 2 over the divisor, about 0.083, which leaves roughly 0.917.
  EXPECT_NEAR(age_position(6 * 3600, false), 1.0F - std::log(2.0F) / 8.385032287813898F, 1e-6F);
  // The greatest age must end at exactly 0, without overflow or a negative position.
  EXPECT_FLOAT_EQ(age_position(std::numeric_limits<std::int64_t>::max(), false), 0.0F);
  EXPECT_GT(age_position(3600, false), age_position(7200, false));
}

}  // namespace
}  // namespace quorin::fs
