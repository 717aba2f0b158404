#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace quorin::plugins::testing {

// A clean plug-in folder, breaker and registry per test, deadlines on a
// fake clock that the test moves.
class PluginHostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Installs the test plug-in as `id`, handling `ext`, acting as `mode`.
  std::filesystem::path install(std::string_view id, std::string_view ext, std::string_view mode,
                                std::string_view name = "Test Plugin");
  // Moves the fake clock in steps, so waiters see each step.
  void advance(std::chrono::milliseconds by);

  base::FakeClock clock_;
  std::filesystem::path root_;
};

// Whether the process has ended and been reaped (no zombie left).
bool process_gone(int pid);
// Waits in real time, at most 10 s, for `done`.
bool eventually(const std::function<bool()>& done);
// The shared-memory objects of this process that are still linked.
std::size_t linked_shm_objects();

}  // namespace quorin::plugins::testing
