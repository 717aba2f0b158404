#pragma once

#include <gtest/gtest.h>

#include "store/settings/settings_reset.h"

namespace quorin::store {

// Settings are process-wide: every test starts from the built-in defaults and
// leaves them behind for the next one.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_all_settings_for_tests(); }
  void TearDown() override { reset_all_settings_for_tests(); }
};

}  // namespace quorin::store
