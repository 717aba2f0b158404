/*
 * Gives each plug-in test an empty plug-in folder, a reset breaker and a fake clock, and offers
 * helpers that wait in real time for other threads and processes.
 */
#include "plugin_host_fixture.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <thread>

#include "plugin_fixture.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugin_clock.h"
#include "plugins/plugin_host.h"
#include "plugins/plugin_registry.h"
#include "plugins/plugins_dir.h"
#include "store/plugins/shared_plugin_states.h"

namespace quorin::plugins::testing {

namespace stdfs = std::filesystem;

// The folder found by plugins_dir is emptied here, so it must be one that belongs to the tests.
void PluginHostTest::SetUp() {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // sound goes nowhere in tests
  // As the program does from its start: a write to a gone plug-in gives EPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  set_plugin_clock_for_tests(&clock_);
  reset_breaker_for_tests();
  store::reset_plugin_states_for_tests();
  root_ = *plugins_dir();
  stdfs::remove_all(root_);
  stdfs::create_directories(root_);
}

void PluginHostTest::TearDown() {
  set_plugin_clock_for_tests(nullptr);  // stopping waits on the real clock
  // Folder names are the plug-in ids, so the hosts have to be stopped before the folders are
  // removed. The rescan comes last and finds nothing left.
  for (const auto& entry : stdfs::directory_iterator(root_)) stop_plugin_host(entry.path().filename().string());
  reset_breaker_for_tests();
  stdfs::remove_all(root_);
  rescan_plugins();
}

stdfs::path PluginHostTest::install(std::string_view id, std::string_view ext, std::string_view mode,
                                    std::string_view name) {
  auto folder = install_test_plugin(root_, id, ext, mode, name);
  // Without a new scan the registry would not know the extension yet.
  rescan_plugins();
  return folder;
}

void PluginHostTest::advance(std::chrono::milliseconds by) {
  const auto step = std::chrono::milliseconds(500);
  // 1200 ms become steps of 500, 500 and 200; a zero or negative time moves nothing.
  for (auto left = by; left.count() > 0; left -= step) {
    clock_.advance(std::min(left, step));
    // Real time: the host's threads get to see each step of the clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
}

bool process_gone(int pid) {
  return !stdfs::exists("/proc/" + std::to_string(pid));
}

bool eventually(const std::function<bool()>& done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

std::size_t linked_shm_objects() {
  // The process id in the prefix keeps objects of test programs running in parallel out of the
  // count.
  const std::string prefix = "quorin-pv-" + std::to_string(::getpid()) + "-";
  std::size_t n = 0;
  for (const auto& entry : stdfs::directory_iterator("/dev/shm")) {
    if (entry.path().filename().string().starts_with(prefix)) ++n;
  }
  return n;
}

}  // namespace quorin::plugins::testing
