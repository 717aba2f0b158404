/*
 * Checks the smaller panels of the top layer: tooltips, the status line, the frame rate readout
 * and the key reference. Most tests call a layout function directly and compare pixel positions.
 * Two draw into layer 3 of a frame, one to read back the separator and text colours, the other to
 * see the hover record dropped. Texts are shaped with one shared font context, and widths that
 * depend on the font are compared with measured values or set by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base/fatal.h"
#include "text/shape_text.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/overlays/toplayer/status_line.h"
#include "ui/overlays/toplayer/top_layer_paint.h"

namespace quorin::ui {
namespace {

constexpr float kPanelsW = 800.0F;
constexpr float kPanelsH = 600.0F;

// Kept until the program ends, so the labels of several tests come from one context. As the result
// is dereferenced after the check, base::fatal must not return.
text::FontContext& panel_fonts() {
  static auto context = text::FontContext::create();
  if (!context) base::fatal(context.error());
  return *context;
}

// Each entry's red channel is its own index, so a drawn colour tells which entry it came from.
// This holds for up to 256 entries; beyond that the cast to a byte would wrap and two entries
// would look alike.
store::ThemePalette test_palette() {
  store::ThemePalette p;
  for (std::size_t i = 0; i < p.entries.size(); ++i) {
    p.entries[i] = gpu::Color::from_bytes(static_cast<std::uint8_t>(i), 0, 0, 0xFF);
  }
  return p;
}

// Starts fully faded in, because place_tooltip gives no placement at progress 0. Callers set the
// anchor themselves.
Tooltip tooltip(std::initializer_list<const char*> lines) {
  Tooltip t;
  t.kind = TooltipKind::Plain;
  t.visible = true;
  t.progress = 1;
  for (const char* line : lines) t.lines.push_back(text::shape_ui_label(panel_fonts(), line));
  return t;
}

struct Placement {
  const char* name;
  float anchor_y;
  bool prefer_above;
  bool expect_below;
};

TEST(Tooltip, GoesBelowItsAnchorUnlessItMustOrPrefersToGoAbove) {
  // Near the bottom, 570 + 20 + 6 + 34 = 630 would pass the 600 px edge, so the tooltip goes
  // above, to 530. In the last case, going above would put it at 10 - 6 - 34 = -30, so it falls
  // back to below, at 36.
  const Placement cases[] = {
      {"room below", 100, false, true},
      {"near the bottom edge", kPanelsH - 30, false, false},
      {"prefers above", 300, true, false},
      {"prefers above but no room there", 10, true, true},
  };
  for (const Placement& c : cases) {
    Tooltip t = tooltip({"Name"});
    t.anchor_x = 50;
    t.anchor_y = c.anchor_y;
    t.anchor_height = 20;
    t.prefer_above = c.prefer_above;
    const auto placed = place_tooltip(t, kPanelsW, kPanelsH);
    ASSERT_TRUE(placed) << c.name;
    EXPECT_EQ(placed->rect.height, 34.0F) << c.name;
    const float expected = c.expect_below ? c.anchor_y + 20 + 6 : c.anchor_y - 6 - 34;
    EXPECT_FLOAT_EQ(placed->rect.y, expected) << c.name;
  }
}

TEST(Tooltip, StaysSixPixelsInsideTheRightEdgeAndIsHiddenWithoutProgress) {
  Tooltip t = tooltip({"A rather long tooltip line"});
  // Anchored 10 px from the right edge, the long line has to shift left until it ends at 794.
  t.anchor_x = kPanelsW - 10;
  const auto placed = place_tooltip(t, kPanelsW, kPanelsH);
  ASSERT_TRUE(placed);
  EXPECT_FLOAT_EQ(placed->rect.x + placed->rect.width, kPanelsW - 6);
  // Progress alone hides it; visible is still true and the line is still there.
  t.progress = 0;
  EXPECT_FALSE(place_tooltip(t, kPanelsW, kPanelsH));
}

// Three lines with a separator before the second: 83 px high, the first two
// lines dim, the third in body text and both of them 9 px lower.
TEST(Tooltip, ASeparatedTooltipDrawsItsSeparatorAndDimsTheLinesThatStartEachPart) {
  Tooltip t = tooltip({"Report.pdf", "Size", "12 KB"});
  t.kind = TooltipKind::Separated;
  t.separator = 1;
  t.anchor_x = 100;
  t.anchor_y = 100;
  t.anchor_height = 20;
  const auto placed = place_tooltip(t, kPanelsW, kPanelsH);
  ASSERT_TRUE(placed);
  const float y = placed->rect.y;
  EXPECT_EQ(placed->rect.height, 83.0F);

  gpu::FrameLayers frame(static_cast<std::uint32_t>(kPanelsW), static_cast<std::uint32_t>(kPanelsH));
  const store::ThemePalette palette = test_palette();
  draw_tooltip(TopLayerPaint{frame.layers[3], kPanelsW, kPanelsH, palette, 14}, t);
  const auto& rects = frame.layers[3].rects;
  ASSERT_EQ(rects.size(), 3u);
  // The two rectangles before it belong to the box. The separator is rounded to a whole pixel:
  // with the box at y = 126, 157.5 becomes 158.
  EXPECT_FLOAT_EQ(rects[2].y, std::round(y + 31.5F));
  EXPECT_FLOAT_EQ(rects[2].height, 1.0F);

  const float dim = static_cast<float>(static_cast<int>(store::PaletteEntry::text_dim)) / 255.0F;
  const float body = static_cast<float>(static_cast<int>(store::PaletteEntry::text)) / 255.0F;
  // The set folds all glyphs of a line into one pair and sorts the lines from top to bottom. A
  // glyph off its line's baseline or in another colour would add a pair and fail the size check.
  std::set<std::pair<float, float>> lines;  // (baseline, red channel)
  for (const auto& g : frame.layers[3].glyphs) lines.emplace(g.y, g.r);
  const std::set<std::pair<float, float>> expected{{y + 21.4F, dim}, {y + 50.4F, dim}, {y + 70.4F, body}};
  // Must stop the test on a mismatch, or the iterator below could run past the end of expected.
  ASSERT_EQ(lines.size(), expected.size());
  auto it = expected.begin();
  for (const auto& [baseline, red] : lines) {
    EXPECT_NEAR(baseline, it->first, 1e-3);
    EXPECT_NEAR(red, it->second, 1e-3);
    ++it;
  }
}

TEST(StatusLine, SitsRightOfTheFrameRateReadoutWhileThatIsOn) {
  TopLayer top;
  set_status_line(top.status_line, true, "NOR", "", panel_fonts());
  auto box = status_line_rect(top, kPanelsH);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->x, 12.0F);
  EXPECT_EQ(box->y, kPanelsH - 34);
  EXPECT_FLOAT_EQ(box->width, top.status_line.label_width + 20);

  // The width is set by hand so that the expected 76 does not depend on the font.
  top.frame_rate.text = text::shape_ui_label(panel_fonts(), "60");
  top.frame_rate.width = 30;
  box = status_line_rect(top, kPanelsH);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->x, 76.0F);
}

TEST(StatusLine, AnEmptyDetailShowsNoneAndHidingDropsBothTexts) {
  // One status line goes through all three calls, so each has to clear what the one before left
  // behind.
  StatusLine s;
  set_status_line(s, true, "NOR", "12", panel_fonts());
  ASSERT_TRUE(s.label && s.detail);
  EXPECT_GT(s.detail_width, 0.0F);
  set_status_line(s, true, "VIS", "", panel_fonts());
  EXPECT_EQ(s.label_text, "VIS");
  EXPECT_FALSE(s.detail);
  EXPECT_EQ(s.detail_width, 0.0F);
  // The label is still passed while hiding, and must be dropped all the same.
  set_status_line(s, false, "VIS", "", panel_fonts());
  EXPECT_FALSE(s.label);
  EXPECT_TRUE(s.label_text.empty());
}

// Panels over the pointer take the tooltip away from the label beneath.
TEST(TopPanels, APanelUnderThePointerTakesTheTooltipAway) {
  LabelHoverState& hover = label_hover_state();
  hover.pointer_inside = true;
  // The point (20, 580) lies in the lower left corner, where the readout is drawn.
  hover.pointer_x = 20;
  hover.pointer_y = kPanelsH - 20;
  hover.record = TruncatedLabelHover{};
  gpu::FrameLayers frame(static_cast<std::uint32_t>(kPanelsW), static_cast<std::uint32_t>(kPanelsH));
  const store::ThemePalette palette = test_palette();
  FrameRateReadout readout{text::shape_ui_label(panel_fonts(), "idle"), 20, false};
  draw_frame_rate(TopLayerPaint{frame.layers[3], kPanelsW, kPanelsH, palette, 14}, readout);
  EXPECT_FALSE(hover.record);
  // The hover state outlives this test, so the pointer must not stay inside for the next one.
  hover = LabelHoverState{};
}

TEST(KeyReference, ColumnsHoldSectionsZeroOneThreeAndTwoFourFive) {
  std::vector<VimReferenceSection> sections(6);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // Section i gets i + 1 rows, so a column's height reveals its sections: of three different
    // sizes, only 1 + 2 + 4 make 7 rows.
    sections[i].rows.resize(i + 1);
    sections[i].rows[0].keys.width = 10.0F * static_cast<float>(i);
    sections[i].rows[0].description.width = 100;
  }
  const KeyReferenceLayout l = key_reference_layout(sections);
  // The widest keys, 10 * 5 = 50 px in the last section, set the width of the columns, not just of
  // the one that holds them.
  EXPECT_EQ(l.column_width, 50 + 14 + 100);
  // (1 + 2 + 4) rows and (3 + 5 + 6) rows, 21 px each, 25 per heading, 28 besides.
  EXPECT_EQ(l.heights[0], 7 * 21 + 3 * 25 + 28);
  EXPECT_EQ(l.heights[1], 14 * 21 + 3 * 25 + 28);
  // With no sections, both widest texts count as 0 and only the fixed 14 px remain.
  EXPECT_EQ(key_reference_layout({}).column_width, 14);
}

}  // namespace
}  // namespace quorin::ui
