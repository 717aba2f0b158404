/*
 * Checks the paste conflict dialog: the curve of its shake on its own, then the painted box with
 * its option cards. The fixture builds a question with or without a third option and with or
 * without further conflicts, paints it, and counts glyphs and outlines inside the card rectangles.
 * The shake is driven by `attention`, the time left, which the painter turns into one sideways
 * offset for the whole dialog.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "gpu/color.h"

#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/dialogs/modal_geometry.h"
#include "ui/overlays/dialogs/paste_conflict_dialog.h"
#include "ui/overlays/dialogs/paste_conflict_dialog_paint.h"

namespace quorin::ui {
namespace {

// The argument is the time left and runs from 0.22 down to 0, so k = 1 − left / 0.22 grows from 0
// to 1. A timer at or below 0 gives no offset.
TEST(PasteConflict, ShakesOnlyWhileTheTimerRuns) {
  EXPECT_FLOAT_EQ(paste_conflict_shake_dx(0), 0);
  EXPECT_FLOAT_EQ(paste_conflict_shake_dx(-1), 0);
  // At the start k = 0: no offset yet; a sixth of the way in, a full swing
  // right at 5 × (1 − k); back through the middle at a third, left at half
  // way; at the end it has died out.
  EXPECT_NEAR(paste_conflict_shake_dx(0.22F), 0, 1e-5);
  const float k = 1.0F / 6.0F;
  EXPECT_NEAR(paste_conflict_shake_dx(0.22F * (1 - k)), (1 - k) * 5, 1e-4);
  EXPECT_NEAR(paste_conflict_shake_dx(0.22F * 2 / 3), 0, 1e-4);
  EXPECT_LT(paste_conflict_shake_dx(0.22F / 2), 0);
  EXPECT_NEAR(paste_conflict_shake_dx(1e-6F), 0, 1e-4);
}

class PasteConflictLook : public ::testing::Test {
 protected:
  text::FontContext fonts = text::testing::pinned_fonts();
  const store::ThemePalette& palette = store::theme_palette();

  // Without `third_option` the slot at index 2 stays empty; `more_follow` decides whether the
  // apply-to-all row exists. The question has to be set, as nothing is painted without one.
  PasteConflictDialog dialog(bool third_option, bool more_follow) {
    const auto shape = [this](std::string_view s) { return text::shape_ui_label(fonts, s); };
    PasteConflictDialog d;
    d.open = true;
    d.progress = 1;
    d.content_height = 400;
    ops::ConflictQuestion question;
    question.target = "/a/b";
    question.more_follow = more_follow;
    d.question = question;
    PasteConflictTexts t{.title = shape("A file with the same name already exists"),
                         .subtitle = shape("a already contains b"),
                         .label_source = shape("Source"),
                         .label_existing = shape("Existing"),
                         .meta_source = shape("1 KB"),
                         .meta_existing = shape("2 KB"),
                         .label_apply_all = shape("Do the same"),
                         .label_cancel_batch = shape("Cancel whole batch"),
                         .ellipsis = shape("…"),
                         .options = {}};
    t.options[0] = ConflictOption{shape("Replace"), shape("Overwrite")};
    t.options[1] = ConflictOption{shape("Skip"), shape("Keep")};
    if (third_option) t.options[2] = ConflictOption{shape("Keep both"), shape("Renamed")};
    d.texts = std::move(t);
    return d;
  }

  gpu::FrameLayers paint(const PasteConflictDialog& d) {
    gpu::FrameLayers frame(800, 600);
    draw_paste_conflict_dialog(d, OverlayCanvas{frame, 800, 600, palette, 14, 14});
    return frame;
  }

  static std::size_t glyphs_in(const gpu::FrameLayers& f, const Rect& r) {
    std::size_t n = 0;
    for (const auto& g : f.layers[2].glyphs) n += g.x >= r.x && g.x < r.x + r.width && g.y >= r.y && g.y < r.y + r.height;
    return n;
  }
  // A stroke of 1 picks outlines and leaves out fills; the card is recognised by its origin and
  // height.
  static std::size_t outlines_at(const gpu::FrameLayers& f, const Rect& r) {
    std::size_t n = 0;
    for (const auto& x : f.layers[2].rects) n += x.stroke == 1 && x.x == r.x && x.y == r.y && x.height == r.height;
    return n;
  }
};

TEST_F(PasteConflictLook, AMissingThirdOptionKeepsItsCardFrame) {
  // The second card is checked for glyphs too, so that an empty third card cannot pass merely
  // because no text was drawn.
  const PasteConflictDialog d = dialog(false, false);
  const gpu::FrameLayers frame = paint(d);
  const Rect third = conflict_option_rect(d, 800, 600, 2);
  EXPECT_EQ(outlines_at(frame, third), 1u);
  EXPECT_EQ(glyphs_in(frame, third), 0u);
  EXPECT_GT(glyphs_in(frame, conflict_option_rect(d, 800, 600, 1)), 0u);
  // No apply-to-all row for the last item of a batch.
  EXPECT_FALSE(conflict_apply_all_rect(d, 800, 600));
  EXPECT_TRUE(conflict_apply_all_rect(dialog(true, true), 800, 600));
  // Without a question nothing is drawn.
  PasteConflictDialog idle = d;
  // The copy is still open and at full progress, so the missing question alone must keep the
  // painter from drawing.
  idle.question.reset();
  EXPECT_TRUE(paint(idle).layers[2].rects.empty());
}

TEST_F(PasteConflictLook, EverythingMovesWithTheShake) {
  PasteConflictDialog d = dialog(true, true);
  // Measured before the timer is set, so it is the card's resting place.
  const Rect still = conflict_option_rect(d, 800, 600, 0);
  // Five sixths of the time are left, so k is 1/6, where the swing to the right peaks: 5 × 5/6 ≈
  // 4.17 px. That is large enough for a part left unmoved to miss its expected place.
  d.attention = 0.22F * (5.0F / 6.0F);
  const float dx = paste_conflict_shake_dx(d.attention);
  ASSERT_GT(dx, 4);
  const gpu::FrameLayers frame = paint(d);
  EXPECT_EQ(outlines_at(frame, Rect{still.x + dx, still.y, still.width, still.height}), 1u);
  // The first rectangle is the dialog's own box. The 400 is the `content_height` given by the
  // fixture, though only x is compared here.
  EXPECT_FLOAT_EQ(frame.layers[2].rects.at(0).x, modal_rect(800, 600, 400).x + dx);
}

}  // namespace
}  // namespace quorin::ui
