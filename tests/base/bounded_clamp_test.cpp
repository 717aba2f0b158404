#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "base/bounded_clamp.h"

namespace quorin::base {
namespace {

// An upper bound below the lower one is raised to it instead of being
// undefined (std::clamp asserts on it); NaN falls to the lower bound.
TEST(BoundedClamp, RaisesAnUpperBoundBelowTheLowerOne) {
  struct Case { std::int64_t value, low, high, expected; };
  const Case cases[] = {
      {5, 0, 10, 5}, {-3, 0, 10, 0}, {40, 0, 10, 10},
      {3, 0, 4 - 11, 0},   // a 4-row list against "rows - 11"
      {-2, 0, -7, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(bounded_clamp(c.value, c.low, c.high), c.expected) << c.value << " " << c.high;
  EXPECT_EQ(bounded_clamp(12.5F, 0.0F, -3.0F), 0.0F);
  EXPECT_EQ(bounded_clamp(NAN, 0.0F, 8.0F), 0.0F);
}

}  // namespace
}  // namespace quorin::base
