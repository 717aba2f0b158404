/*
 * Checks the geometry of shaped text: how it splits into lines and runs, where runs and glyphs are
 * placed, and how widths and line heights come out. Text is shaped with the pinned fonts, then the
 * layout's runs, lines and glyphs are compared with one another and with byte offsets into its
 * text. pinned_fonts resets the settings, so a test has to call it before it changes one.
 */
#include "text/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "text/pinned_fonts.h"
#include "store/settings/look_settings.h"
#include "text/shape_text.h"

namespace quorin::text {
namespace {

using testing::pinned_fonts;

// Runs must tile the text: each starts where the previous one ended, apart
// from the "\n" between hard lines.
void expect_runs_cover(const TextLayout& layout) {
  std::uint32_t expected_start = 0;
  for (const LayoutRun& run : layout.runs) {
    EXPECT_EQ(run.start, expected_start);
    expected_start = run.end;
    // When a run ends its hard line and another line follows, the next run starts one byte later,
    // past the "\n". For "Alpha\nBeta" the first run ends at 5, and the second must start at 6 and
    // end at 10, the size of the text. A soft wrap inside a line skips nothing.
    if (run.end == layout.lines[run.line].end && run.line + 1 < layout.lines.size()) {
      ++expected_start;
    }
  }
  EXPECT_EQ(expected_start, layout.text.size());
}

TEST(TextLayout, EmptyTextIsOneEmptyLine) {
  FontContext fonts = pinned_fonts();
  const TextLayout layout = shape_ui_label(fonts, "");
  EXPECT_EQ(line_count(layout), 1u);
  ASSERT_EQ(layout.runs.size(), 1u);
  EXPECT_TRUE(layout.glyphs.empty());
  EXPECT_EQ(text_width(layout), 0.0f);
  EXPECT_EQ(layout_text(layout), "");
}

// Line feeds break the lines of the texts set byte for byte (a field's
// content); labels show them by their code (shown_as_data_test).
TEST(TextLayout, LineFeedsStartNewLines) {
  FontContext fonts = pinned_fonts();
  const FontStyle style{ui_font_size(), ui_line_height()};
  const TextLayout two = shape_field_text(fonts, "Alpha\nBeta", style, std::nullopt);
  ASSERT_EQ(line_count(two), 2u);
  EXPECT_EQ(two.line_text(1), "Beta");
  EXPECT_EQ(layout_text(two), "Alpha\nBeta");
  EXPECT_EQ(two.runs[1].top, two.line_height);
  EXPECT_GT(two.runs[0].width, two.runs[1].width);
  expect_runs_cover(two);

  const TextLayout trailing = shape_field_text(fonts, "a\n", style, std::nullopt);
  EXPECT_EQ(line_count(trailing), 2u);
  EXPECT_EQ(trailing.runs[1].width, 0.0f);
}

TEST(TextLayout, RelayoutWrapsAtWordsWithinTheNewWidth) {
  FontContext fonts = pinned_fonts();
  TextLayout label = shape_ui_label(fonts, "The quick brown fox jumps over the lazy dog");
  ASSERT_EQ(line_count(label), 1u);
  const float wide = text_width(label);
  ASSERT_GT(wide, 100.0f);

  relayout_label(label, fonts, 100);
  // Wrapping moves the run boundaries but leaves the text alone: no line feed is inserted, and the
  // space before each break stays, which the word check below depends on.
  EXPECT_EQ(layout_text(label), "The quick brown fox jumps over the lazy dog");
  EXPECT_GE(line_count(label), 3u);
  EXPECT_LE(text_width(label), 100.0f);
  for (const LayoutRun& run : label.runs) {
    // Every line starts at a word.
    EXPECT_TRUE(run.start == 0 || label.text[run.start - 1] == ' ') << run.start;
  }
  expect_runs_cover(label);
}

TEST(TextLayout, AWordWiderThanTheBoxBreaksInsideIt) {
  FontContext fonts = pinned_fonts();
  const TextLayout layout = shape_wrapped_text(fonts, "a Supercalifragilisticexpialidocious b", 60, 14, 22);
  EXPECT_GE(line_count(layout), 4u);
  for (const LayoutRun& run : layout.runs) {
    EXPECT_LE(run.width, 60.0f);
    // An empty run here would mean a break that took no bytes of the text.
    EXPECT_LT(run.start, run.end);
  }
  EXPECT_EQ(layout.runs.front().end, 2u) << "the short word before stays on its own line";
  expect_runs_cover(layout);
}

TEST(TextLayout, UiLineHeightFollowsFontSizeAndSpacing) {
  struct Case {
    float size;
    float spacing;
    float line_height;
  };
  // At spacing 1.0 the expected line heights are the font size plus 8. At 1.5 the 8 becomes 12, so
  // size 14 gives 26.
  for (const Case c : {Case{14, 1.0f, 22}, Case{16, 1.0f, 24}, Case{14, 1.5f, 26}}) {
    // A fresh context for each case also resets the settings, so the size and spacing of one case
    // do not carry over to the next.
    FontContext fonts = pinned_fonts();
    store::font_size.set(c.size);
    store::set_spacing(c.spacing);
    const TextLayout layout = shape_ui_text(fonts, "Hg", 1);  // narrower than a letter: two lines
    EXPECT_EQ(layout.font_size, c.size);
    EXPECT_EQ(layout.line_height, c.line_height) << c.size << " " << c.spacing;
    EXPECT_EQ(layout.runs[1].top, c.line_height);
    EXPECT_GT(layout.runs[0].baseline, 0.0f);
    EXPECT_LT(layout.runs[0].baseline, c.line_height);
  }
}

TEST(TextLayout, ALineHeightOfZeroFallsBackToTheFontSize) {
  FontContext fonts = pinned_fonts();
  EXPECT_EQ(shape_text(fonts, "x", 100, 14, 0).line_height, 14.0f);
}

TEST(TextLayout, GlyphsKeepTheirFacesPositionsAndSourceBytes) {
  FontContext fonts = pinned_fonts();
  const TextLayout layout = shape_ui_label(fonts, "h\u00e9llo w\u00f6rld");  // precomposed accents
  ASSERT_EQ(layout.glyphs.size(), 11u);
  // In left-to-right text the glyphs are stored in reading order without gaps: each x is the sum
  // of the advances before it, and each start is the end of the previous glyph. The two accented
  // letters take two bytes each, so the 11 glyphs cover 13 bytes.
  float x = 0;
  std::uint32_t next = 0;
  for (const PlacedGlyph& g : layout.glyphs) {
    EXPECT_LT(g.face, fonts.faces().size());
    EXPECT_NE(g.glyph_id, 0u) << "no missing-glyph boxes";
    EXPECT_GT(g.advance, 0.0f);
    EXPECT_EQ(g.x, x);
    EXPECT_EQ(g.start, next);
    x += g.advance;
    next = g.end;
  }
  EXPECT_EQ(next, layout.text.size());
  EXPECT_FLOAT_EQ(text_width(layout), x);
}

TEST(TextLayout, RightToLeftTextIsPlacedInVisualOrder) {
  FontContext fonts = pinned_fonts();
  // "ab " then Hebrew alef, bet, gimel: the alef stands rightmost.
  const TextLayout layout = shape_ui_label(fonts, "ab \u05d0\u05d1\u05d2");
  // Hebrew letters take two bytes each, so alef, bet and gimel start at bytes 3, 5 and 7.
  const PlacedGlyph* alef = testing::glyph_at(layout, 3);
  const PlacedGlyph* gimel = testing::glyph_at(layout, 7);
  const PlacedGlyph* b = testing::glyph_at(layout, 1);
  ASSERT_TRUE(alef && gimel && b);
  EXPECT_LT(b->x, gimel->x);
  EXPECT_LT(gimel->x, alef->x);
}

TEST(TextLayout, MonospaceLayoutsUseTheMonospaceFamily) {
  FontContext fonts = pinned_fonts();
  const TextLayout mono = plain_text_layout(fonts, "iiii", false, 14, 20);
  const TextLayout sans = plain_text_layout(fonts, "iiii", true, 14, 20);
  EXPECT_EQ(testing::family_of(fonts, mono.glyphs[0]), "DejaVu Sans Mono");
  EXPECT_GT(text_width(mono), text_width(sans));
  EXPECT_FALSE(mono.width.has_value());
  EXPECT_EQ(mono.attrs.weight, 400);
}

}  // namespace
}  // namespace quorin::text
