/*
 * Checks that animate_towards moves a value by frame time over duration, returns true while it is
 * still moving, and lands exactly on the target.
 */
#include "store/settings/animation.h"

#include <gtest/gtest.h>

#include "store/settings_fixture.h"
#include "store/settings/settings_table.h"

namespace quorin::store {
namespace {

using Animation = SettingsTest;

TEST_F(Animation, StepsTowardTheTargetWithoutPassingIt) {
  float v = 0.0f;
  // 0.033 / 0.25 = 0.132.
  EXPECT_TRUE(animate_towards(v, 1.0f, 0.1f, 0.25f, 0.001f));  // frame time capped at 0.033 s
  EXPECT_NEAR(v, 0.132f, 1e-6);
  float down = 1.0f;
  EXPECT_TRUE(animate_towards(down, 0.0f, 0.01f, 1.0f, 0.001f));
  EXPECT_NEAR(down, 0.99f, 1e-6);
  // The gap of 0.0005 is below the tolerance of 0.001, so the value snaps to the target.
  float near = 0.9995f;
  EXPECT_FALSE(animate_towards(near, 1.0f, 0.01f, 1.0f, 0.001f));
  EXPECT_EQ(near, 1.0f);
}

TEST_F(Animation, JumpsWhileAnimationsAreOff) {
  animations.set(false);
  float v = 0.0f;
  EXPECT_FALSE(animate_towards(v, 40.0f, 0.001f, 0.25f, 0.01f));
  EXPECT_EQ(v, 40.0f);
}

}  // namespace
}  // namespace quorin::store
