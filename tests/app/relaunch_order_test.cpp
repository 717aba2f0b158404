#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_handler.h"
#include "app/fake_window_system.h"
#include "app/relaunch.h"
#include "platform/process/process.h"
#include "app/startup/claim_data_folder.h"
#include "store/instance_lock.h"
#include "store/settings/settings_signals.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

struct Launch {
  std::string program;
  std::vector<std::string> args;
  bool config_written_before = false;
};

// The program starts again only once this process has written its
// stores: a new process that read them earlier would start from the old
// settings and later overwrite the newer files with them.
TEST(Relaunch, TheUpdatedProgramStartsAfterTheStoresAreWritten) {
  quorin::testing::TempDir home;
  quorin::testing::EnvGuard env;
  env.set("HOME", home.path().string());
  env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  const std::filesystem::path config = home.path() / "cfg" / "quorin" / "config.ini";

  App app = testing::make_app({});
  app.options.bench_frames = 0;  // a real exit, which writes the stores
  app.relaunch_after_exit = true;
  store::mark_settings_changed();

  std::vector<Launch> launches;
  leave_event_loop(app, [&](const std::string& program, const std::vector<std::string>& args) {
    launches.push_back({program, args, std::filesystem::exists(config)});
  });

  ASSERT_EQ(launches.size(), 1u);
  EXPECT_TRUE(launches[0].config_written_before);
  EXPECT_EQ(launches[0].program, platform::current_executable_path());
  EXPECT_EQ(launches[0].args, (std::vector<std::string>{"--post-update"}));
  EXPECT_FALSE(app.relaunch_after_exit);
}

// A worker stuck in the kernel (a copy from a hung mount) can keep the
// process from ending; the next start must own the data folder anyway.
TEST(Relaunch, TheExitGivesUpTheDataFolderOnceItsStoresAreWritten) {
  quorin::testing::TempDir home;
  quorin::testing::EnvGuard env;
  env.set("HOME", home.path().string());
  env.set("XDG_CONFIG_HOME", (home.path() / "cfg").string());
  claim_data_folder();
  const std::filesystem::path folder = home.path() / "cfg" / "quorin";
  EXPECT_FALSE(store::try_instance_lock(folder));

  App app = testing::make_app({});
  app.options.bench_frames = 0;
  leave_event_loop(app, [](const std::string&, const std::vector<std::string>&) {});
  EXPECT_TRUE(store::try_instance_lock(folder));
}

TEST(Relaunch, AnExitWithoutARelaunchStartsNothing) {
  App app = testing::make_app({});
  std::size_t launches = 0;
  leave_event_loop(app, [&](const std::string&, const std::vector<std::string>&) { ++launches; });
  EXPECT_EQ(launches, 0u);
}

}  // namespace
}  // namespace quorin::app
