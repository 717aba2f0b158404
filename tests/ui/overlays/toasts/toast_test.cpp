/*
 * These tests cover how long toasts live: the duration each one gets when pushed, how it ages with
 * the clock, and when it leaves the list. A fake clock is moved by hand, and tick_toasts turns the
 * time since the last tick into age. A toast's first tick only starts its count, so the tests tick
 * once before they advance the clock.
 */
#include "ui/overlays/toasts/toast.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/settings/settings_table.h"
#include "ui/overlays/toasts/toast_duration.h"

namespace quorin::ui {
namespace {

using namespace std::chrono_literals;

// The duration setting is process-wide: each test puts the default back.
class Toasts : public ::testing::Test {
 protected:
  void TearDown() override { store::toast_ttl.set(1); }
  ToastList list;
  base::FakeClock clock;
};

std::vector<std::string> messages(std::span<const Toast> toasts) {
  std::vector<std::string> out;
  for (const Toast& t : toasts) out.push_back(t.message);
  return out;
}

TEST(ToastDuration, ByKindButtonAndFactor) {
  struct Case {
    ToastKind kind;
    bool button;
    std::uint8_t setting;
    float seconds;
  };
  // The base is 2.6 s, 5 s for an error and 6 s with a button, whatever the kind. The setting
  // picks a factor: 0 gives 0.6, 1 gives 1, 2 gives 2 and 3 gives 4. An error with a button at
  // setting 0 lasts 6 × 0.6 = 3.6 s. The setting 9 is out of range and counts as 3.
  for (const Case& c : std::vector<Case>{
           {ToastKind::Neutral, false, 1, 2.6f},
           {ToastKind::Accent, false, 1, 2.6f},
           {ToastKind::Error, false, 1, 5.0f},
           {ToastKind::Error, false, 0, 3.0f},
           {ToastKind::Error, false, 3, 20.0f},
           {ToastKind::Error, false, 9, 20.0f},
           {ToastKind::Neutral, true, 2, 12.0f},
           {ToastKind::Error, true, 0, 3.6f},
       }) {
    EXPECT_FLOAT_EQ(toast_duration(c.kind, c.button, toast_ttl_factor(c.setting)), c.seconds)
        << static_cast<int>(c.kind) << c.button << static_cast<int>(c.setting);
  }
}

TEST_F(Toasts, PushTakesTheDurationSettingAndTheButton) {
  store::toast_ttl.set(3);
  push_toast(list, ToastKind::Error, "failed");
  push_toast(list, ToastKind::Neutral, "copied", ToastButton{.action = 9, .label = "Undo"});
  push_toast(list, ToastKind::Neutral, "plain", ToastButton{.action = kNoToastAction, .label = "ignored"});
  ASSERT_EQ(list.toasts.size(), 3u);
  EXPECT_FLOAT_EQ(list.toasts[0].duration, 20.0f);
  EXPECT_FLOAT_EQ(list.toasts[1].duration, 24.0f);
  // A single button takes the second slot and leaves the first one empty.
  EXPECT_FALSE(list.toasts[1].button0);
  EXPECT_EQ(list.toasts[1].button1, (ToastButton{.action = 9, .label = "Undo"}));
  // A button without an action is dropped, and the toast gets the plain duration: 2.6 × 4 = 10.4
  // s.
  EXPECT_FALSE(list.toasts[2].button1);
  EXPECT_FLOAT_EQ(list.toasts[2].duration, 10.4f);
}

TEST_F(Toasts, AgeWithTheClockAndExpireAfterTheFadeOut) {
  push_toast(list, ToastKind::Neutral, "short");
  push_toast(list, ToastKind::Error, "long");
  tick_toasts(list, clock, false);
  // At 2.7 s the short toast is past its 2.6 s but still fading, so it stays in the list.
  clock.advance(2700ms);
  tick_toasts(list, clock, false);
  EXPECT_EQ(messages(list.toasts), (std::vector<std::string>{"short", "long"}));  // fading out

  // Hovering a toast holds them all still.
  clock.advance(10s);
  tick_toasts(list, clock, true);
  EXPECT_EQ(list.toasts.size(), 2u);

  // The 10 s under the pointer were not added, so the short toast is now 2.85 s old and its fade
  // is over. The error toast has the same age, well within its 5 s.
  clock.advance(150ms);
  tick_toasts(list, clock, false);
  EXPECT_EQ(messages(list.toasts), std::vector<std::string>{"long"});

  // One that arrives while the pointer rests on the toasts still fades in,
  // then holds still with the others.
  push_toast(list, ToastKind::Neutral, "under the pointer");
  tick_toasts(list, clock, true);
  clock.advance(1s);
  tick_toasts(list, clock, true);
  EXPECT_FLOAT_EQ(list.toasts.back().age, kToastFadeInSeconds);
  list.toasts.pop_back();

  // A toast shown later does not age for the time before it.
  push_toast(list, ToastKind::Accent, "late");
  // The error toast reaches 2.85 + 2.3 = 5.15 s and is still fading out.
  clock.advance(2300ms);
  tick_toasts(list, clock, false);
  EXPECT_EQ(messages(list.toasts), (std::vector<std::string>{"long", "late"}));
  EXPECT_FLOAT_EQ(list.toasts[1].age, 0.0f);
  clock.advance(2900ms);
  tick_toasts(list, clock, false);
  EXPECT_TRUE(list.toasts.empty());
}

TEST_F(Toasts, OnlyTheFourNewestAreShownAndTheOthersStillExpire) {
  const auto shown = [&] { return std::span<const Toast>(list.toasts).subspan(first_visible_toast(list)); };
  for (int i = 1; i <= 6; ++i) push_toast(list, i <= 2 ? ToastKind::Neutral : ToastKind::Error, std::to_string(i));
  // Six toasts less the four shown leave index 2 as the first visible one.
  EXPECT_EQ(first_visible_toast(list), 2u);
  EXPECT_EQ(messages(shown()), (std::vector<std::string>{"3", "4", "5", "6"}));

  tick_toasts(list, clock, false);
  // Three seconds outlast the two hidden neutral toasts but not the errors. The first visible
  // index moves to 0 and the same four stay on show.
  clock.advance(3s);
  tick_toasts(list, clock, false);
  EXPECT_EQ(messages(shown()), (std::vector<std::string>{"3", "4", "5", "6"}));
  EXPECT_EQ(list.toasts.size(), 4u);
}

TEST_F(Toasts, TheStickyToastIsUpdatedInPlace) {
  push_toast(list, ToastKind::Error, "other");
  upsert_sticky_toast(list, "downloading 10%");
  tick_toasts(list, clock, false);
  clock.advance(100s);
  tick_toasts(list, clock, false);
  // Changes the kind by hand to prove that the update sets it back to neutral.
  list.toasts[0].kind = ToastKind::Accent;
  upsert_sticky_toast(list, "downloading 50%");
  ASSERT_EQ(list.toasts.size(), 1u);  // the error toast has expired
  const Toast& sticky = list.toasts[0];
  EXPECT_EQ(sticky.message, "downloading 50%");
  EXPECT_EQ(sticky.kind, ToastKind::Neutral);
  // The toast is 100 s old, so the new duration ends 3600 s from now. A long download therefore
  // keeps its toast as long as updates arrive.
  EXPECT_FLOAT_EQ(sticky.duration, 3700.0f);

  push_toast(list, ToastKind::Neutral, "keep");
  // An index past the end is ignored.
  remove_toast(list, 5);
  EXPECT_EQ(list.toasts.size(), 2u);
  remove_toast(list, 0);
  EXPECT_EQ(messages(list.toasts), std::vector<std::string>{"keep"});
}

}  // namespace
}  // namespace quorin::ui
