/*
 * Checks that save_config writes config.ini only while settings are dirty, and that the dirty flag
 * is cleared by a successful write but kept after a failed one.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "store/settings_fixture.h"
#include "store/app_data.h"
#include "store/config/config_ini.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

using quorin::testing::EnvGuard;
using quorin::testing::read_file;
using quorin::testing::TempDir;

using SaveConfig = SettingsTest;

TEST_F(SaveConfig, WritesOnlyWhenDirtyAndClearsTheFlag) {
  TempDir home;
  EnvGuard env;
  // Both variables must point into the temporary folder before app_data_dir or save_config runs,
  // or the test would work on the user's real settings.
  env.set("HOME", home.path().string());
  env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  const auto dir = app_data_dir();
  ASSERT_TRUE(dir);

  save_config();
  EXPECT_FALSE(std::filesystem::exists(*dir / "config.ini"));

  zebra_stripes.set(true);
  mark_settings_changed();
  save_config();
  EXPECT_FALSE(settings_dirty());
  const std::string text = read_file(*dir / "config.ini");
  EXPECT_EQ(text, format_config());
  EXPECT_NE(text.find("\nzebra_stripes = true\n"), std::string::npos);
}

TEST_F(SaveConfig, AFailedWriteKeepsTheChangePending) {
  TempDir home;
  home.write("blocker", "a file where a folder should be");
  EnvGuard env;
  env.set("HOME", home.path().string());
  // The config home is a regular file, so no folder can be created below it and the write has to
  // fail.
  env.set("XDG_CONFIG_HOME", (home.path() / "blocker").string());

  mark_settings_changed();
  save_config();
  EXPECT_TRUE(settings_dirty());
}

}  // namespace
}  // namespace quorin::store
