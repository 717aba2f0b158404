#include "platform/process/isolated_call.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

using namespace std::chrono_literals;

TEST(RunIsolated, HandsBackWhatTheChildMade) {
  // Bigger than a pipe's buffer, so the parent must read while the child writes.
  const std::string big(1 << 20, 'x');
  const auto out = run_isolated([&] { return big; }, 20s, 2 << 20);
  ASSERT_TRUE(out) << out.error();
  EXPECT_EQ(*out, big);
  const auto empty = run_isolated([] { return std::string(); }, 20s, 16);
  ASSERT_TRUE(empty) << empty.error();
  EXPECT_TRUE(empty->empty());
}

TEST(RunIsolated, AChildThatFailsCostsOnlyItsResult) {
  struct Case {
    const char* what;
    std::function<std::string()> work;
    std::size_t max_output;
  };
  const Case cases[] = {
      {"aborts", [] { std::abort(); return std::string(); }, 64},
      {"throws", []() -> std::string { throw std::runtime_error("bad"); }, 64},
      {"writes too much", [] { return std::string(4096, 'y'); }, 100},
      {"hangs", [] { ::sleep(60); return std::string(); }, 64},
  };
  for (const Case& c : cases) {
    // A hanging child left to finish would hand back an empty result.
    EXPECT_FALSE(run_isolated(c.work, 2s, c.max_output)) << c.what;
  }
}

}  // namespace
}  // namespace quorin::platform
