/*
 * Pins down the numbers the modal dialogs share: the box for a window size and a wished height,
 * the content area inside it, and the two buttons at its lower right.
 */
#include "ui/overlays/dialogs/modal_geometry.h"

#include <gtest/gtest.h>

#include "gpu/color.h"

#include "text/pinned_fonts.h"
#include "text/shape_text.h"

namespace quorin::ui {
namespace {

TEST(ModalGeometry, SizeRuleAcrossWindows) {
  struct Case {
    float w, h, wanted;
    Rect expected;
  };
  const Case cases[] = {
      // Golden height wins over a smaller wish; y splits the rest 3 : 7.
      {1000, 800, 300, Rect{191, 125, 618, 618 / 1.618F}},
      {500, 800, 0, Rect{10, 0, 480, 0}},
      // A 400-px window gives 396, not the 480 minimum.
      {400, 800, 0, Rect{2, 0, 396, 0}},
      // A tall wish is held to 72 % of the window.
      {1000, 600, 2000, Rect{191, 50, 618, 432}},
  };
  // An expected height of 0 marks a case that is about the width only; height and y are then not
  // compared.
  for (const Case& c : cases) {
    const Rect r = modal_rect(c.w, c.h, c.wanted);
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.w;
    EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.w;
    if (c.expected.height > 0) {
      EXPECT_NEAR(r.height, c.expected.height, 0.01F) << c.w;
      EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.w;
    }
  }
  // Insets are 20 px at the sides, 44 at the top and 60 at the bottom: 400 − 44 − 60 = 296. A box
  // too small for them gives 0, not a negative size.
  EXPECT_EQ(modal_content_rect(Rect{100, 50, 600, 400}), (Rect{120, 94, 560, 296}));
  EXPECT_EQ(modal_content_rect(Rect{0, 0, 30, 90}), (Rect{20, 44, 0, 0}));
}

TEST(ModalGeometry, ButtonsAreAtLeast96WideAndRightAligned) {
  text::FontContext fonts = text::testing::pinned_fonts();
  const text::TextLayout short_label = text::shape_ui_label(fonts, "OK");
  const text::TextLayout long_label = text::shape_ui_label(fonts, "A rather long button label");
  EXPECT_FLOAT_EQ(modal_button_width(short_label), 96);
  EXPECT_FLOAT_EQ(modal_button_width(long_label), text::text_width(long_label) + 32);
  const Rect m{100, 50, 600, 400};
  // From the right edge at 700: 700 − 20 − 120 = 560, then 560 − 8 − 96 = 456.
  EXPECT_EQ(modal_primary_button_rect(m, 120), (Rect{560, 404, 120, 30}));
  EXPECT_EQ(modal_secondary_button_rect(m, 120, 96), (Rect{456, 404, 96, 30}));
}

}  // namespace
}  // namespace quorin::ui
