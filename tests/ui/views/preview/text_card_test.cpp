#include "ui/views/preview/text_card_paint.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "mono_layout.h"
#include "ui/views/preview/text_card_geometry.h"
#include "ui/views/preview/text_card_layout.h"
#include "ui/views/preview/text_card_pointer.h"

namespace quorin::ui {
namespace {

using quorin::testing::mono_digits;
using quorin::testing::mono_layout;
using quorin::testing::shared_mono;

// Font size 10: rows 13 px high; digits 7 px wide; glyphs 7 px wide.
constexpr float kTextFont = 10.0F;
constexpr float kLh = 13.0F;

preview::TextPreview text_of(std::vector<std::string> lines, bool shaped = true) {
  preview::TextPreview t;
  t.lines = std::move(lines);
  t.spans.resize(t.lines.size());
  if (shaped) {
    for (const std::string& line : t.lines) {
      t.line_window.push_back(shared_mono(line));
      t.shaped_width = std::max(t.shaped_width, 7.0F * static_cast<float>(line.size()));
    }
  }
  return t;
}

preview::TextPreview numbered(std::size_t count) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) lines.push_back(std::to_string(i + 1));
  return text_of(std::move(lines), false);
}

TEST(TextCardGeometry, RangesPositionsAndWordsFollowTheGlyphs) {
  const text::TextLayout wrapped = mono_layout("abcdefgh", 7, 3);  // rows "abc", "def", "gh"
  EXPECT_EQ(range_rects(wrapped, 2, 7), (std::vector<LineRowSpan>{{0, 14, 21}, {1, 0, 21}, {2, 0, 7}}));
  EXPECT_TRUE(range_rects(wrapped, 3, 3).empty());
  EXPECT_EQ(x_at_byte(wrapped, 4), (RowX{1, 7}));
  EXPECT_EQ(x_at_byte(wrapped, 99), (RowX{2, 14}));  // past the end: after the last glyph
  EXPECT_EQ(x_at_byte(mono_layout(""), 0), (RowX{0, 0}));

  const text::TextLayout line = mono_layout("abcd");
  struct XCase {
    float x;
    std::uint32_t byte;
  };
  for (const XCase c : {XCase{-5, 0}, {3.4F, 0}, {3.6F, 1}, {17, 2}, {27.9F, 4}, {400, 4}}) {
    EXPECT_EQ(byte_at_x(line, c.x), c.byte) << c.x;
  }
  EXPECT_EQ(byte_at_x(wrapped, 1, 2), 6u);  // on the third row

  struct WordCase {
    std::string text;
    std::size_t pos;
    ByteRange range;
  };
  const WordCase words[] = {
      {"let my_long_name = 1;", 8, {4, 16}},  // underscores join the name
      {"a    b", 3, {1, 5}},                   // the run of spaces
      {"x := y", 3, {2, 4}},                   // the run of punctuation
      {"grüße welt", 3, {0, 7}},               // inside "ü": snapped back, letters of any script
      {"abc", 3, {3, 3}},                      // past the last character
      {"", 0, {0, 0}},
      {"ab", 99, {2, 2}},
  };
  for (const WordCase& c : words) EXPECT_EQ(word_range_at(c.text, c.pos), c.range) << c.text << " @" << c.pos;
}

TEST(TextCardLayout, NeedsLinesAndOneRowOfRoomAndClampsItsScroll) {
  const preview::TextPreview empty = text_of({});
  EXPECT_FALSE(text_card_layout({0, 0, 300, 300}, empty, kTextFont, 7, 0, 0));
  const preview::TextPreview ten = numbered(10);
  EXPECT_FALSE(text_card_layout({0, 0, 300, kLh + 15.9F}, ten, kTextFont, 7, 0, 0));
  EXPECT_TRUE(text_card_layout({0, 0, 300, kLh + 16}, ten, kTextFont, 7, 0, 0));
  EXPECT_FALSE(text_card_layout({0, 0, 300, std::nanf("")}, ten, kTextFont, 7, 0, 0));

  // A short file cannot scroll; a long one stops with its last row at the bottom.
  EXPECT_EQ(text_card_layout({0, 0, 300, 216}, ten, kTextFont, 7, 0, 500)->scroll_y, 0);
  const preview::TextPreview hundred = numbered(100);
  const TextCardLayout end = *text_card_layout({0, 0, 300, 216}, hundred, kTextFont, 7, 0, 1e9F);
  EXPECT_FLOAT_EQ(end.scroll_y, 100 * kLh - 200);
  EXPECT_EQ(end.end_line, 100u);
  const TextCardLayout mid = *text_card_layout({0, 0, 300, 216}, hundred, kTextFont, 7, 0, 20);
  EXPECT_EQ(mid.start_line, 1u);
  EXPECT_FLOAT_EQ(mid.row_offset, 7);
}

TEST(TextCardLayout, GutterGainsADigitCellWhenTheLastDrawnLineReachesOneThousand) {
  const preview::TextPreview text = numbered(1200);
  const Rect card{100, 0, 400, 216};  // 200 px: 16 rows, up to 17 lines drawn
  const auto at_row = [&](std::uint64_t first) {
    return *text_card_layout(card, text, kTextFont, 7, 0, static_cast<float>(first) * kLh);
  };
  const TextCardLayout below = at_row(980);
  EXPECT_LT(below.end_line, 1000u);
  EXPECT_FLOAT_EQ(below.gutter_right, 100 + 8 + 3 * 7);
  const TextCardLayout across = at_row(983);
  EXPECT_GE(across.end_line, 1000u);
  EXPECT_FLOAT_EQ(across.gutter_right, 100 + 8 + 4 * 7);
  EXPECT_FLOAT_EQ(across.text_left, across.gutter_right + 8);
}

class TextCardPaintTest : public ::testing::Test {
 protected:
  gpu::FrameLayers paint(const preview::TextPreview& text, TextCardMarks marks, float scroll_y = 0) {
    gpu::FrameLayers frame(800, 600);
    draw_text_card(frame, 1,
                   TextCardPaint{.card = card,
                                 .text = &text,
                                 .digits = &digits,
                                 .notice = &notice,
                                 .scroll_x = 0,
                                 .scroll_y = scroll_y,
                                 .font_size = kTextFont,
                                 .palette = &palette,
                                 .marks = marks});
    return frame;
  }

  Rect card{20, 10, 300, 216};
  std::array<text::TextLayout, 10> digits = mono_digits();
  text::TextLayout notice = mono_layout("limit");
  store::ThemePalette palette = [] {
    store::ThemePalette p;
    for (std::size_t i = 0; i < p.entries.size(); ++i) p.entries[i] = gpu::Color{0xFF000000u | static_cast<std::uint32_t>(i)};
    return p;
  }();
  // The text starts at card x + 8 + one digit + 8.
  float origin = 20 + 8 + 7 + 8;
};

std::vector<gpu::RectInstance> rects_of(const gpu::FrameLayers& frame, std::uint32_t entry) {
  std::vector<gpu::RectInstance> out;
  const auto rgba = gpu::unpack_rgba(gpu::Color{0xFF000000u | entry});
  for (const gpu::RectInstance& r : frame.layers[1].rects) {
    if (r.r == rgba[0] && r.g == rgba[1] && r.b == rgba[2]) out.push_back(r);
  }
  return out;
}

TEST_F(TextCardPaintTest, DrawsNothingForAnEmptyTextOrATooLowCard) {
  EXPECT_TRUE(paint(text_of({}), {}).layers[1].glyphs.empty());
  card.height = kLh + 10;
  const gpu::FrameLayers frame = paint(text_of({"abc"}), {});
  EXPECT_TRUE(frame.layers[1].glyphs.empty());
  EXPECT_TRUE(frame.layers[1].rects.empty());
}

TEST_F(TextCardPaintTest, SelectionStubsLineBreaksAndEmptyLinesAndHidesTheCaret) {
  const preview::TextPreview text = text_of({"abcdef", "", "ghij"});
  TextCardMarks marks;
  marks.selection = fs::TextPreviewSelection{.start_line = 2, .start_column = 2, .end_line = 0, .end_column = 3, .set = true};
  marks.caret = TextCaret{.visible = true, .line = 1, .byte = 0};
  const std::vector<gpu::RectInstance> sel = rects_of(paint(text, marks), 2);
  ASSERT_EQ(sel.size(), 3u);
  const float stub = 0.33F * kTextFont;
  const float top = 10 + 8;
  struct Expect {
    float x, y, w;
  };
  const Expect expected[] = {
      {origin + 21, top, 21 + stub},   // "def" and the break
      {origin, top + kLh, stub},       // the empty line: its break only
      {origin, top + 2 * kLh, 14},     // "gh", from the line's start
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(sel[i].x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(sel[i].y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(sel[i].width, expected[i].w) << i;
    EXPECT_FLOAT_EQ(sel[i].height, kLh) << i;
  }
  EXPECT_TRUE(rects_of(paint(text, marks), 6).empty());  // no caret

  marks.selection.set = false;
  const std::vector<gpu::RectInstance> caret = rects_of(paint(text, marks), 6);
  ASSERT_EQ(caret.size(), 1u);
  EXPECT_FLOAT_EQ(caret[0].x, origin);
  EXPECT_FLOAT_EQ(caret[0].y, top + kLh + 1);
  EXPECT_FLOAT_EQ(caret[0].width, 1.5F);
  EXPECT_FLOAT_EQ(caret[0].height, kLh - 2);
}

TEST_F(TextCardPaintTest, FindMatchesMarkTheCurrentOneAndSkipLinesAboveTheView) {
  const preview::TextPreview text = text_of({"one", "two", "three", "four"});
  const std::vector<TextFindMatch> matches{{0, 0, 1}, {2, 1, 3}, {3, 0, 2}};
  TextCardMarks marks;
  marks.matches = matches;
  marks.current_match = 1;
  card.height = 16 + 3 * kLh;  // three rows; scrolled one row down
  const gpu::FrameLayers frame = paint(text, marks, kLh);
  const std::vector<gpu::RectInstance> others = rects_of(frame, 35);
  const std::vector<gpu::RectInstance> current = rects_of(frame, 36);
  ASSERT_EQ(current.size(), 1u);
  EXPECT_FLOAT_EQ(current[0].x, origin + 7);
  EXPECT_FLOAT_EQ(current[0].width, 14);
  EXPECT_FLOAT_EQ(current[0].height, kLh - 1);
  ASSERT_EQ(others.size(), 1u);  // line 0 lies above the view
  EXPECT_FLOAT_EQ(others[0].y, 18 + 2 * kLh + 0.5F);
}

TEST_F(TextCardPaintTest, NumbersLinesAndColoursSpansAndShowsTheLimitNotice) {
  preview::TextPreview text = text_of({"ab", "cd"});
  text.spans[1] = {preview::Span{.start = 1, .end = 2, .kind = preview::SpanKind::String}};
  text.more = 1;
  text.total_bytes = 64ULL << 20;  // at the load limit
  const gpu::FrameLayers frame = paint(text, {});
  std::vector<std::pair<std::uint32_t, float>> drawn;  // glyph id and colour's low byte
  for (const gpu::GlyphInstance& g : frame.layers[1].glyphs) {
    drawn.emplace_back(g.glyph_id, std::round(g.r * 255));
  }
  const std::vector<std::pair<std::uint32_t, float>> expected{
      {'1', 7}, {'2', 7},                          // the gutter
      {'a', 6}, {'b', 6}, {'c', 6}, {'d', 66},     // "d" is a string
      {'l', 6}, {'i', 6}, {'m', 6}, {'i', 6}, {'t', 6}};
  EXPECT_EQ(drawn, expected);
  // Each glyph of a line one advance after the one before it, from the
  // text's left edge.
  EXPECT_FLOAT_EQ(frame.layers[1].glyphs[2].x, origin);
  EXPECT_FLOAT_EQ(frame.layers[1].glyphs[3].x, origin + 7);
  const gpu::GlyphInstance& notice_glyph = frame.layers[1].glyphs[6];
  EXPECT_FLOAT_EQ(notice_glyph.y, 18 + 2 * kLh + 0.78F * kLh);
  EXPECT_FLOAT_EQ(notice_glyph.x, 20 + (300 - 35) / 2.0F);
}

// The pointer finds text positions through the layout the card is painted
// with (font size 14: rows 18.2 px; a card at (20, 10) with a one-digit
// gutter puts the text at x 43), and a press and drag select from there.
TEST(TextCardPointer, PressAndDragSelectThroughThePaintedLayout) {
  const preview::TextPreview text = text_of({"hello", "", "world"});
  const auto digits = mono_digits();
  const Rect card{20, 10, 300, 216};
  const float lh = 18.2F;
  struct Case {
    float x, y;
    std::optional<TextPosition> at;
  };
  const Case cases[] = {
      {43 + 10, 18 + 1, TextPosition{0, 1}},       // past the middle of "h"
      {43 + 250, 18 + 1, TextPosition{0, 5}},      // right of the line: its end
      {20 + 300, 18 + 1, std::nullopt},            // right of the card
      {43 + 5, 18 + lh + 2, TextPosition{1, 0}},   // the empty line
      {43 + 20, 18 + 2 * lh + 2, TextPosition{2, 3}},
      {43 + 5, 18 + 3 * lh + 2, std::nullopt},     // below the last line
      {30, 18 + 1, std::nullopt},                  // the gutter
  };
  for (const Case& c : cases) EXPECT_EQ(text_card_point(card, text, digits, 0, 0, c.x, c.y), c.at) << c.x << "," << c.y;
  // A press on the line numbers (or just before the text) names the line.
  EXPECT_EQ(text_card_hit(card, text, digits, 0, 0, 30, 18 + 2 * lh + 2), (TextCardHit{.at = {2, 0}, .before_text = true}));
  EXPECT_EQ(text_card_hit(card, text, digits, 0, 0, 43 + 10, 19), (TextCardHit{.at = {0, 1}, .before_text = false}));

  Tab tab;
  DragCapture capture;
  const auto at = [](std::uint64_t line, std::uint64_t byte) {
    return std::optional<TextPress>(TextPress{.hit = {.at = TextPosition{line, byte}}});
  };
  EXPECT_FALSE(press_text_card(tab, capture, 3, text, std::nullopt));
  ASSERT_TRUE(press_text_card(tab, capture, 3, text, at(0, 1)));
  auto* selecting = std::get_if<capture::TextSelection>(&capture);
  ASSERT_NE(selecting, nullptr);
  EXPECT_EQ(selecting->pane_id, 3u);
  EXPECT_FALSE(tab.text_selection.set);
  EXPECT_TRUE(drag_text_card(tab, *selecting, text, TextPosition{2, 3}));
  const fs::TextPreviewSelection& s = tab.text_selection;
  EXPECT_TRUE(s.set);
  EXPECT_EQ(std::tie(s.start_line, s.start_column, s.end_line, s.end_column),
            std::make_tuple(std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}));
  EXPECT_FALSE(drag_text_card(tab, *selecting, text, std::nullopt));
  EXPECT_TRUE(drag_text_card(tab, *selecting, text, TextPosition{0, 1}));  // back to the press: nothing selected
  EXPECT_FALSE(tab.text_selection.set);
}

using Sel = std::tuple<std::size_t, std::size_t, std::size_t, std::size_t>;
Sel span_of(const Tab& tab) {
  const fs::TextPreviewSelection& s = tab.text_selection;
  return s.set ? Sel{s.start_line, s.start_column, s.end_line, s.end_column} : Sel{};
}

// Click counts pick the unit (caret, word, line); a press before the text
// takes the line at once; Shift extends what is selected, and a drag
// grows by the unit the press chose.
TEST(TextCardPointer, ClickCountsGutterShiftAndUnitDrags) {
  const preview::TextPreview text = text_of({"alpha beta_2 gamma", "second line"});
  struct Case {
    TextPress press;
    Sel selected;
  };
  const Case cases[] = {
      {{.hit = {.at = {0, 8}}, .clicks = 1}, Sel{}},
      {{.hit = {.at = {0, 8}}, .clicks = 2}, Sel{0, 6, 0, 12}},
      {{.hit = {.at = {0, 8}}, .clicks = 3}, Sel{0, 0, 0, 18}},
      {{.hit = {.at = {0, 8}}, .clicks = 4}, Sel{0, 0, 0, 18}},
      {{.hit = {.at = {1, 0}, .before_text = true}, .clicks = 1}, Sel{1, 0, 1, 11}},
  };
  for (const Case& c : cases) {
    Tab tab;
    DragCapture capture;
    ASSERT_TRUE(press_text_card(tab, capture, 1, text, c.press));
    EXPECT_EQ(span_of(tab), c.selected) << int(c.press.clicks);
  }

  Tab tab;
  DragCapture capture;
  press_text_card(tab, capture, 1, text, TextPress{.hit = {.at = {0, 8}}, .clicks = 2});
  // A word drag backwards keeps the pressed word and adds whole words.
  EXPECT_TRUE(drag_text_card(tab, std::get<capture::TextSelection>(capture), text, TextPosition{0, 2}));
  EXPECT_EQ(span_of(tab), (Sel{0, 0, 0, 12}));
  // Shift extends the selection to the press; a plain press then starts over.
  press_text_card(tab, capture, 1, text, TextPress{.hit = {.at = {1, 3}}, .shift = true});
  EXPECT_EQ(span_of(tab), (Sel{0, 0, 1, 3}));
  EXPECT_EQ(std::get<capture::TextSelection>(capture).granularity, 0);
  press_text_card(tab, capture, 1, text, TextPress{.hit = {.at = {1, 3}}, .clicks = 1});
  EXPECT_EQ(span_of(tab), Sel{});
}

}  // namespace
}  // namespace quorin::ui
