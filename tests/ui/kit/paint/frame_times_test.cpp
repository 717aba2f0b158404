/*
 * Checks the frame rate worked out from recorded frame starts, and the text that shows it. The
 * rate is the number of gaps between the starts kept, divided by the time they span, so it needs
 * two starts at different times.
 */
#include "ui/kit/paint/frame_times.h"

#include <gtest/gtest.h>

#include "i18n/text_lookup.h"

namespace quorin::ui {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(FrameTimes, TheRateCountsTheFramesOfTheLastSecond) {
  const Clock::time_point t0{};
  struct Case {
    std::vector<Clock::duration> starts;
    std::optional<float> fps;
  };
  // 0 to 40 ms holds 2 gaps, so 2 / 0.04 s = 50; 500 to 1300 ms holds 2 gaps, so 2 / 0.8 s = 2.5.
  const std::vector<Case> cases = {
      {{}, std::nullopt},
      {{0ms}, std::nullopt},
      {{5ms, 5ms}, std::nullopt},  // no span
      {{0ms, 20ms, 40ms}, 50.0F},
      // The first start is more than 1 s before the last and leaves.
      {{0ms, 500ms, 1200ms, 1300ms}, 2.5F},
  };
  for (const Case& c : cases) {
    FrameTimes times;
    for (const auto d : c.starts) record_frame_start(times, t0 + d, true);
    EXPECT_EQ(frames_per_second(times), c.fps) << c.starts.size();
  }
  FrameTimes times;
  record_frame_start(times, t0, true);
  // Passing false also drops the starts already held.
  record_frame_start(times, t0 + 10ms, false);
  EXPECT_TRUE(times.starts.empty());
}

TEST(FrameTimes, TheReadoutShowsTheFrameTimeAndRateOrIdle) {
  FrameTimes times;
  times.cpu_ms = 4.31F;
  FrameRateText idle = frame_rate_text(times);
  EXPECT_EQ(idle.text, i18n::tr(i18n::TextId::fps_idle));
  EXPECT_FALSE(idle.measured);
  const Clock::time_point t0{};
  // Four starts make 3 gaps in 375 ms, which is 8 fps.
  for (int i = 0; i <= 3; ++i) record_frame_start(times, t0 + i * 125ms, true);
  const FrameRateText rate = frame_rate_text(times);
  EXPECT_EQ(rate.text, "4.3 ms  \u00b7  8 fps");
  EXPECT_TRUE(rate.measured);
}

}  // namespace
}  // namespace quorin::ui
