#include "ui/kit/overlay/tooltip_content.h"

#include <gtest/gtest.h>

#include <string>

#include "text/pinned_fonts.h"
#include "text/shape_text.h"

namespace quorin::ui {
namespace {

class TooltipContentTest : public ::testing::Test {
 protected:
  text::FontContext fonts = text::testing::pinned_fonts();
  Tooltip tip;
};

// The same content only moves while its delay keeps running; 0.35 s after
// it was set it shows and then fades in over 0.12 s; other content starts
// over, and nothing hides it.
TEST_F(TooltipContentTest, TheDelayRunsWhileTheKeyStaysAndRestartsForNewContent) {
  const TooltipContent report = text_tooltip(Rect{10, 40, 24, 20}, {"quarterly report", "final.pdf"});
  EXPECT_TRUE(show_tooltip_lines(tip, report, 800, fonts));
  ASSERT_EQ(tip.lines.size(), 2u);
  EXPECT_EQ(tip.lines[1].text, "final.pdf");
  EXPECT_TRUE(step_tooltip(tip, 0.2F));
  EXPECT_FALSE(tip.visible);

  TooltipContent further = report;
  further.anchor.x = 12;
  EXPECT_TRUE(show_tooltip_lines(tip, further, 800, fonts));
  EXPECT_FLOAT_EQ(tip.anchor_x, 12);
  EXPECT_FALSE(show_tooltip_lines(tip, further, 800, fonts));
  EXPECT_TRUE(step_tooltip(tip, 0.2F));
  EXPECT_TRUE(tip.visible);
  EXPECT_FLOAT_EQ(tip.progress, 0);
  EXPECT_TRUE(step_tooltip(tip, 0.06F));
  EXPECT_NEAR(tip.progress, 0.5F, 1e-5);
  EXPECT_FALSE(step_tooltip(tip, 0.1F));
  EXPECT_FLOAT_EQ(tip.progress, 1);

  EXPECT_TRUE(show_tooltip_lines(tip, text_tooltip(Rect{10, 40, 24, 20}, {"other"}), 800, fonts));
  EXPECT_FALSE(tip.visible);
  EXPECT_FLOAT_EQ(tip.hover_time, 0);
  EXPECT_TRUE(hide_tooltip(tip));
  EXPECT_FALSE(hide_tooltip(tip));
  EXPECT_FALSE(step_tooltip(tip, 1));
}

// A path of 1,000 characters breaks into lines no wider than the window
// width less 32, kept within 80 … 480 px; the pieces keep every character
// in order, and a hint line after it keeps its place after the breaks.
TEST_F(TooltipContentTest, LongLinesWrapAtTheWindowWidthWithinItsBounds) {
  std::string path;
  while (path.size() < 1000) path += "/folder" + std::to_string(path.size());
  path.resize(1000);
  struct Case {
    float window_width;
    float wrap;
  };
  for (const Case c : {Case{600, 480}, Case{1400, 480}, Case{100, 80}, Case{40, 80}, Case{300, 268}}) {
    EXPECT_FLOAT_EQ(tooltip_wrap_width(c.window_width), c.wrap);
    set_tooltip(tip, 1, Rect{}, std::vector<std::string>{path, "Ctrl+B"}, true, c.window_width, fonts);
    ASSERT_GT(tip.lines.size(), 3u) << c.window_width;
    std::string joined;
    for (std::size_t i = 0; i + 1 < tip.lines.size(); ++i) {
      EXPECT_LE(text::text_width(tip.lines[i]), c.wrap + 0.01F) << c.window_width << " line " << i;
      joined += tip.lines[i].text;
    }
    EXPECT_EQ(joined, path) << c.window_width;
    EXPECT_EQ(tip.hint_line, tip.lines.size() - 1) << c.window_width;
    EXPECT_EQ(tip.lines.back().text, "Ctrl+B");
  }
}

// Keys are FNV-1a over the texts, each closed by 0x1f, tagged with their
// seed's top bits: the split between texts counts, and the seeds never meet.
TEST(TooltipKeys, TextsAndSeedsGiveDistinctKeys) {
  const std::vector<std::string> ab{"ab", "c"};
  const std::vector<std::string> a_bc{"a", "bc"};
  EXPECT_NE(tooltip_text_key(kTextTipSeed, ab), tooltip_text_key(kTextTipSeed, a_bc));
  EXPECT_EQ(tooltip_text_key(kTextTipSeed, ab) >> 48, 0x1af0U);
  EXPECT_EQ(tooltip_text_key(kChromeTipSeed, ab) >> 48, 0xb17fU);
  // One empty text: the seed, then 0x1f, then the multiplier.
  const std::vector<std::string> empty{""};
  EXPECT_EQ(tooltip_text_key(kTextTipSeed, empty),
            (((kTextTipSeed ^ 0x1fULL) * 0x100000001b3ULL) & 0xffffffffffffULL) | (0x1af0ULL << 48));
}

// A truncated label's record: one line per line of its text, anchored on
// the label, keyed by it.
TEST(TooltipKeys, ARegisteredLabelGivesItsLinesUnderItsOwnKey) {
  const TruncatedLabelHover record{.text = "quarterly report\nfinal.pdf", .label_id = 77, .x = 5, .top = 40,
                                   .width = 80, .font_size = 14};
  const TooltipContent c = registered_tooltip(record);
  EXPECT_EQ(c.key, 77u);
  EXPECT_EQ(c.lines, (std::vector<std::string>{"quarterly report", "final.pdf"}));
  EXPECT_EQ(c.anchor, (Rect{5, 40, 80, 14}));
  EXPECT_FALSE(c.hint);
}

}  // namespace
}  // namespace quorin::ui
