// Redraw pacing: the frame-rate cap, occlusion and the frames benchmark's
// follow-up, on fake windows and a fake clock (frames are "drawn" by
// counting them).
#include "app/frame/redraw_pacing.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <chrono>
#include <variant>

#include "app/app_command.h"
#include "app/fake_window_system.h"

namespace quorin::app {
namespace {

using std::chrono::milliseconds;
using std::chrono::microseconds;
using testing::fake_window;

// One fake window with the benchmark off, so the cap applies unless a test sets a frame count.
// Time moves only when a test advances the clock.
class RedrawPacing : public ::testing::Test {
 protected:
  RedrawPacing() : app(testing::make_app({1})), w(*app.windows[0]) { app.options.bench_frames = 0; }

  // Draws the way the frame code does: a presented frame stamps its time.
  RedrawInputs inputs(std::optional<std::uint32_t> cap) {
    // The time stamp matters: without a last frame time no request is held back, as the second row
    // of the table below shows, and the cap would have no effect.
    return {clock, cap, [this](App&, AppWindow& window) {
              ++drawn;
              window.ui.frame.times.last_frame_at = clock.now();
            }};
  }
  // Nothing here drains the command queue, so this counts the quit commands of the whole test so
  // far.
  std::size_t quits() const {
    return static_cast<std::size_t>(std::count_if(app.commands.begin(), app.commands.end(), [](const AppCommand& c) {
      return std::holds_alternative<cmd::QuitApp>(c);
    }));
  }

  base::FakeClock clock;
  App app;
  // Bound to a window inside app, so app has to be declared first.
  AppWindow& w;
  int drawn = 0;
};

TEST(RedrawCap, AFrameIsHeldBackUntilOnePeriodAfterTheLastPresentedOne) {
  const Instant t0 = Instant{} + std::chrono::seconds(5);
  struct Case {
    std::optional<std::uint32_t> cap;
    std::optional<Instant> last;
    Instant now;
    std::optional<Instant> due;
  };
  const Case cases[] = {
      {std::nullopt, t0, t0 + milliseconds(1), std::nullopt},  // uncapped
      {60, std::nullopt, t0, std::nullopt},                    // no frame yet
      {60, t0, t0 + milliseconds(5), t0 + microseconds(16667)},
      {60, t0, t0 + milliseconds(17), std::nullopt},
      {30, t0, t0 + milliseconds(20), t0 + microseconds(33333)},
      {0, t0, t0 + milliseconds(999), t0 + milliseconds(1000)},  // 0 fps counts as 1
  };
  for (const Case& c : cases) {
    const auto due = capped_frame_due(c.cap, c.last, c.now);
    // The value 9999 only labels the uncapped row in a failure message.
    ASSERT_EQ(due.has_value(), c.due.has_value()) << c.cap.value_or(9999);
    if (due) {
      // One sixtieth of a second is 16666.67 microseconds, so the rounded values in the table may
      // be off by a fraction.
      EXPECT_LE(std::chrono::abs(*due - *c.due), microseconds(1));
    }
  }
}

TEST_F(RedrawPacing, TwoRequestsFiveMillisecondsApartUnderASixtyFpsCapDrawOnce) {
  on_redraw_requested(app, w, inputs(60));
  const Instant first = clock.now();
  // 5 ms is short of the 16.667 ms period, so the second request only leaves a due time, counted
  // from the first frame and not from this request.
  clock.advance(milliseconds(5));
  on_redraw_requested(app, w, inputs(60));
  EXPECT_EQ(drawn, 1);
  ASSERT_TRUE(w.next_frame_due);
  EXPECT_LE(std::chrono::abs(*w.next_frame_due - (first + microseconds(16667))), microseconds(1));
  EXPECT_EQ(next_wake_deadline(w), w.next_frame_due);

  // Once due, the request draws and the hold is gone.
  clock.advance(milliseconds(12));
  // 5 + 12 = 17 ms have now passed since the first frame, just over one period.
  on_redraw_requested(app, w, inputs(60));
  EXPECT_EQ(drawn, 2);
  EXPECT_FALSE(w.next_frame_due);
}

TEST_F(RedrawPacing, TheBenchmarkIgnoresTheCapAndQuitsOnceAfterItsFrames) {
  // The clock stands still in this test, so the 30 fps cap would hold back each frame after the
  // first if it applied.
  app.options.bench_frames = 10;
  for (int i = 0; i < 12; ++i) {
    on_redraw_requested(app, w, inputs(30));
    // Index 9 is the tenth frame. The count must then stay at 1 for frames eleven and twelve.
    EXPECT_EQ(quits(), i >= 9 ? 1u : 0u) << "after frame " << i + 1;
  }
  EXPECT_EQ(drawn, 12);
  EXPECT_EQ(app.bench.rows.size(), 12u);
  EXPECT_EQ(fake_window(w).redraws, 9);  // the next frame is asked for until the tenth
  EXPECT_FALSE(w.next_frame_due);
}

TEST_F(RedrawPacing, AHiddenWindowDropsItsRetryAndDrawsAtOnceWhenShownAgain) {
  // Stands for a window whose retries have already been spaced out. Hiding it clears the deadline,
  // and showing it again brings the interval back to 16 ms.
  w.retry.deadline = clock.now() + milliseconds(64);
  w.retry.interval = milliseconds(128);
  const auto draw = [this](App&, AppWindow&) { ++drawn; };

  on_occluded(app, w, true, draw);
  EXPECT_TRUE(w.occluded);
  EXPECT_FALSE(w.retry.deadline);
  EXPECT_EQ(drawn, 0);

  on_occluded(app, w, false, draw);
  EXPECT_FALSE(w.occluded);
  EXPECT_EQ(w.retry.interval, milliseconds(16));
  EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace quorin::app
