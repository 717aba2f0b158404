#include "app/startup/icon_theme_load.h"

#include <gtest/gtest.h>

namespace quorin::app {
namespace {

// The theme read on its own thread is the one every renderer gets, read
// once; an App made without a load (as in tests) reads it on first use and
// keeps it.
TEST(IconThemeLoad, ReadsTheThemeOnceWhetherStartedEarlyOrOnFirstUse) {
  IconThemeLoad started = start_icon_theme_load();
  ASSERT_TRUE(started.valid());
  const auto first = loaded_icon_theme(started);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(loaded_icon_theme(started), first);

  IconThemeLoad never_started;
  const auto on_use = loaded_icon_theme(never_started);
  ASSERT_NE(on_use, nullptr);
  EXPECT_TRUE(never_started.valid());
  EXPECT_EQ(loaded_icon_theme(never_started), on_use);
}

}  // namespace
}  // namespace quorin::app
