#include "ui/overlays/toplayer/label_tooltip.h"

#include <gtest/gtest.h>

#include "text/pinned_fonts.h"
#include "text/shape_text.h"

namespace quorin::ui {
namespace {

TruncatedLabelHover label(std::string text, float x) {
  return TruncatedLabelHover{.text = text, .label_id = label_hover_id(text), .x = x, .top = 40, .width = 80,
                             .font_size = 14};
}

class LabelTooltipTest : public ::testing::Test {
 protected:
  text::FontContext fonts = text::testing::pinned_fonts();
  Tooltip tip;
};

// The delay runs only while the same label stays under the pointer; then
// the tooltip fades in over 0.12 s and asks for no more frames.
TEST_F(LabelTooltipTest, ShowsAfterTheDelayAndFadesIn) {
  EXPECT_TRUE(take_label_tooltip(tip, label("quarterly report\nfinal.pdf", 10), fonts));
  ASSERT_EQ(tip.lines.size(), 2u);
  EXPECT_EQ(tip.lines[1].text, "final.pdf");
  EXPECT_FLOAT_EQ(tip.anchor_y + tip.anchor_height, 54);

  EXPECT_TRUE(step_tooltip(tip, 0.2F));
  EXPECT_FALSE(tip.visible);
  // The same label, a little further on: the delay keeps running.
  EXPECT_TRUE(take_label_tooltip(tip, label("quarterly report\nfinal.pdf", 12), fonts));
  EXPECT_FLOAT_EQ(tip.anchor_x, 12);
  EXPECT_FALSE(take_label_tooltip(tip, label("quarterly report\nfinal.pdf", 12), fonts));
  EXPECT_TRUE(step_tooltip(tip, 0.2F));
  EXPECT_TRUE(tip.visible);
  EXPECT_FLOAT_EQ(tip.progress, 0);
  EXPECT_TRUE(step_tooltip(tip, 0.06F));
  EXPECT_NEAR(tip.progress, 0.5F, 1e-5);
  EXPECT_FALSE(step_tooltip(tip, 0.1F));
  EXPECT_FLOAT_EQ(tip.progress, 1);

  // Another label starts over; none hides it.
  EXPECT_TRUE(take_label_tooltip(tip, label("other", 10), fonts));
  EXPECT_FALSE(tip.visible);
  EXPECT_FLOAT_EQ(tip.hover_time, 0);
  EXPECT_TRUE(take_label_tooltip(tip, std::nullopt, fonts));
  EXPECT_EQ(tip.kind, TooltipKind::None);
  EXPECT_FALSE(step_tooltip(tip, 1));
}

TEST_F(LabelTooltipTest, ATooltipFromElsewhereStaysWithoutALabel) {
  tip.kind = TooltipKind::Separated;
  tip.key = 0x1af0000000000001ULL;
  tip.lines.push_back(text::shape_ui_label(fonts, "Remove Bookmark"));
  EXPECT_FALSE(take_label_tooltip(tip, std::nullopt, fonts));
  EXPECT_EQ(tip.kind, TooltipKind::Separated);
}

}  // namespace
}  // namespace quorin::ui
