/*
 * Checks the loop that posts the stress-toggle event: run directly on the test's own thread, then
 * on a started thread, and last the timing it is given. The loop ends in two ways, when the poster
 * returns false or when the thread is reset.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/stress_toggle.h"
#include "support/thread_name.h"

namespace quorin::app {
namespace {

using std::chrono::milliseconds;

constexpr auto kStressToggle = static_cast<std::uint8_t>(UserEvent::StressToggle);

TEST(StressToggle, PostsEveryIntervalUntilTheLoopIsGone) {
  std::vector<std::uint8_t> posted;
  const EventPoster post = [&posted](std::uint8_t code) {
    posted.push_back(code);
    return posted.size() < 3;  // the loop ends after the third event
  };
  StopSignal stop;
  // Runs on the test's own thread and nothing raises stop, so only the poster's false ends the
  // call: after the third push the size is 3, and 3 < 3 fails.
  stress_toggle_main(post, StressToggleTiming{.start_delay = milliseconds(1), .interval = milliseconds(1)}, stop);
  EXPECT_EQ(posted, (std::vector<std::uint8_t>{kStressToggle, kStressToggle, kStressToggle}));
}

TEST(StressToggle, AStopBeforeTheFirstPostEndsTheThreadWithoutPosting) {
  std::atomic<int> posts = 0;
  auto running = StressToggleThread::start(
      [&posts](std::uint8_t) {
        ++posts;
        return true;
      },
      StressToggleTiming{.start_delay = std::chrono::hours(1), .interval = milliseconds(1)});
  ASSERT_TRUE(running.has_value()) << running.error();
  running->reset();  // joins at once, though the start delay is an hour
  EXPECT_EQ(posts.load(), 0);
}

TEST(StressToggle, TheNamedThreadPostsUntilDroppedAndThenEnds) {
  std::mutex mutex;
  std::vector<std::string> posters;
  std::atomic<int> posts = 0;
  auto running = StressToggleThread::start(
      [&](std::uint8_t code) {
        EXPECT_EQ(code, kStressToggle);
        const std::lock_guard lock(mutex);
        posters.push_back(quorin::testing::current_thread_name());
        // Counted after the name is stored, so two posts seen below mean at least two names to
        // check.
        ++posts;
        return true;
      },
      StressToggleTiming{.start_delay = milliseconds(0), .interval = milliseconds(1)});
  ASSERT_TRUE(running.has_value()) << running.error();
  while (posts.load() < 2) std::this_thread::sleep_for(milliseconds(1));
  running->reset();
  // Read after the reset has ended the thread; read earlier, a late post could still raise it.
  const int after_stop = posts.load();
  // Real time: five of the thread's 1-ms intervals pass with no post.
  std::this_thread::sleep_for(milliseconds(5));
  EXPECT_EQ(posts.load(), after_stop);
  const std::lock_guard lock(mutex);
  for (const std::string& name : posters) EXPECT_EQ(name, "stress-toggle");
}

TEST(StressToggle, AnIntervalTooLongForTheClockIsCut) {
  EXPECT_EQ(stress_toggle_timing(250).interval, milliseconds(250));
  EXPECT_EQ(stress_toggle_timing(250).start_delay, milliseconds(300));
  // UINT64_MAX does not fit a signed 64-bit count and would become -1 if merely cast; the two
  // bounds demand a large positive interval below 2^50 ms.
  EXPECT_LT(stress_toggle_timing(UINT64_MAX).interval.count(), std::int64_t{1} << 50);
  EXPECT_GT(stress_toggle_timing(UINT64_MAX).interval, std::chrono::hours(24 * 365 * 10));
}

}  // namespace
}  // namespace quorin::app
