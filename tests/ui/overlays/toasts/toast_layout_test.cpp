#include <gtest/gtest.h>

#include "base/fatal.h"
#include "ui/overlays/toasts/toast_frame.h"
#include "ui/overlays/toasts/toast_layout.h"
#include "ui/overlays/toasts/toast_paint.h"

namespace quorin::ui {
namespace {

constexpr float kToastsW = 1000.0F;
constexpr float kToastsH = 700.0F;

// Toasts that were never shaped measure as one empty line.
ToastList toasts(std::size_t count) {
  ToastList list;
  for (std::size_t i = 0; i < count; ++i) push_toast(list, ToastKind::Neutral, "t" + std::to_string(i));
  return list;
}

TEST(ToastLayout, TheNewestSitsLowestAndEachOlderOne8PxAbove) {
  const ToastList list = toasts(3);
  EXPECT_EQ(toast_rect(list, 2, kToastsW, kToastsH), (Rect{440, kToastsH - 62, 120, 34}));
  EXPECT_EQ(toast_rect(list, 1, kToastsW, kToastsH).y, kToastsH - 104);
  EXPECT_EQ(toast_rect(list, 0, kToastsW, kToastsH).y, kToastsH - 146);
}

TEST(ToastLayout, OnlyTheFourNewestAnswerHitsButtonsBeforeTheBody) {
  ToastList list = toasts(5);
  build_toast(list, ToastKind::Error, "x", ToastButton{7, "A"}, ToastButton{9, "B"});
  const Rect newest = toast_rect(list, 5, kToastsW, kToastsH);
  const auto [b0, b1] = toast_button_rects(list, 5, kToastsW, kToastsH);
  ASSERT_TRUE(b0 && b1);
  EXPECT_EQ(b0->x + b0->width, newest.x + newest.width);
  EXPECT_EQ(b1->x + b1->width, b0->x - 18);
  EXPECT_EQ(toast_hit_test(list, kToastsW, kToastsH, b0->x + 1, b0->y + 1), (ToastHit{5, 7}));
  EXPECT_EQ(toast_hit_test(list, kToastsW, kToastsH, b1->x, b1->y + b1->height), (ToastHit{5, 9}));
  EXPECT_EQ(toast_hit_test(list, kToastsW, kToastsH, newest.x, newest.y), (ToastHit{5, std::nullopt}));
  const Rect second = toast_rect(list, 2, kToastsW, kToastsH);
  EXPECT_TRUE(toast_hit(list, kToastsW, kToastsH, second.x + 2, second.y + 2));
  const Rect hidden = toast_rect(list, 1, kToastsW, kToastsH);
  EXPECT_FALSE(toast_hit(list, kToastsW, kToastsH, hidden.x + 2, hidden.y + 2));
}

TEST(ToastPaint, AToastFadesInThenOutAfterItsDuration) {
  Toast t;
  t.duration = 2.6F;
  t.age = 0.08F;
  EXPECT_FLOAT_EQ(toast_alpha(t), 0.5F);
  t.age = 1.0F;
  EXPECT_FLOAT_EQ(toast_alpha(t), 1.0F);
  t.age = 2.6F + 0.11F;
  EXPECT_NEAR(toast_alpha(t), 0.5F, 1e-5);
  t.age = 2.6F + 0.3F;
  EXPECT_FLOAT_EQ(toast_alpha(t), 0.0F);
}

// A toast is motion while it fades in or out and only counts down while it
// sits in its place; the pointer on it holds every toast there, and once
// it leaves they age again and go, and then the window wants no more
// frames.
TEST(ToastFrame, AToastSlidesInCountsDownWhileHeldAndSlidesOut) {
  using namespace std::chrono_literals;
  auto fonts = text::FontContext::create();
  if (!fonts) base::fatal(fonts.error());
  base::FakeClock clock;
  ToastList list;
  push_toast(list, ToastKind::Neutral, "Copied 1 item");
  ToastFrameArea area{kToastsW, kToastsH, std::nullopt};
  EXPECT_EQ(step_toasts(list, *fonts, clock, area), ToastMotion::Sliding);
  ASSERT_TRUE(list.toasts[0].shapes);
  const Rect r = toast_rect(list, 0, kToastsW, kToastsH);
  EXPECT_GT(r.width, 120.0F);

  area.pointer = std::pair{r.x + 5, r.y + 5};
  clock.advance(10s);
  EXPECT_EQ(step_toasts(list, *fonts, clock, area), ToastMotion::Counting);
  // Held by the pointer once it has faded in.
  EXPECT_FLOAT_EQ(list.toasts[0].age, kToastFadeInSeconds);

  area.pointer.reset();
  clock.advance(std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::duration<float>(list.toasts[0].duration)));
  EXPECT_EQ(step_toasts(list, *fonts, clock, area), ToastMotion::Sliding);
  clock.advance(3s);
  EXPECT_EQ(step_toasts(list, *fonts, clock, area), ToastMotion::None);
  EXPECT_EQ(step_toasts(list, *fonts, clock, area), ToastMotion::None);
}

}  // namespace
}  // namespace quorin::ui
