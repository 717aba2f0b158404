#include "ui/views/preview/card_shaping.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "mono_layout.h"
#include "preview/text/text_view_rows.h"

namespace quorin::ui {
namespace {

// A shaper that counts what it shapes.
struct CountingCardShaper {
  std::vector<std::string> shaped;
  CardTextShaper fn() {
    return [this](std::string_view s) {
      shaped.emplace_back(s);
      return quorin::testing::mono_layout(s);
    };
  }
};

preview::TextPreview lines_of(std::size_t count) {
  preview::TextPreview t;
  for (std::size_t i = 0; i < count; ++i) t.lines.push_back("line " + std::to_string(i));
  return t;
}

TEST(CardShaping, TextWindowShapesOnlyWhatTheViewReachesAndNothingWhileSteady) {
  preview::TextPreview text = lines_of(1000);
  CountingCardShaper shaper;
  struct Step {
    std::uint64_t first, end;
    float font;
    std::size_t shaped;       // by this step
    std::uint64_t start, size;  // the window after it
  };
  // The window reaches kTextShapeMargin (200) lines past the view on each
  // side.
  const Step steps[] = {
      {0, 20, 10, 20 + 200, 0, 220},            // the margin below
      {0, 20, 10, 0, 0, 220},                   // a steady frame
      {30, 50, 10, 0, 0, 220},                  // a short scroll stays inside
      {500, 520, 10, 420, 300, 420},            // far away: a new window, nothing kept
      {480, 500, 10, 0, 300, 420},              // back inside
      {730, 740, 10, 410 - 190, 530, 410},      // overlaps [530, 720): only the new lines
      {730, 740, 12, 410, 530, 410},            // a new font size shapes the window again
      {990, 1200, 12, 210 - 150, 790, 210},     // cut at the last line
  };
  for (const Step& s : steps) {
    shaper.shaped.clear();
    EXPECT_EQ(shape_text_window(text, s.first, s.end, s.font, shaper.fn()), s.shaped) << s.first;
    EXPECT_EQ(shaper.shaped.size(), s.shaped) << s.first;
    EXPECT_EQ(text.window_start, s.start) << s.first;
    EXPECT_EQ(text.line_window.size(), s.size) << s.first;
  }
  EXPECT_FLOAT_EQ(text.shaped_width, 7 * 8);  // "line 999"
  drop_shaped_text(text);
  EXPECT_TRUE(text.line_window.empty());
  EXPECT_EQ(text.shaped_width, 0);
}

TEST(CardShaping, WrappingNeedsEightDigitWidthsAndStartsOverOnlyWhenItsWidthMoves) {
  preview::TextPreview text = lines_of(50);  // two digits of gutter
  struct Case {
    bool setting;
    float card_width;
    TextWrap wrap;
  };
  // wrap width = card − 16 − 2 digits × 10 − 8
  const Case cases[] = {
      {false, 500, {}},
      {true, 500, {true, 456}},
      {true, 124, {true, 80}},  // exactly 8 digit widths
      {true, 123, {}},          // below: no wrapping
      {true, std::numeric_limits<float>::quiet_NaN(), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(text_wrap_for(text, c.setting, c.card_width, 10), c.wrap) << c.card_width;

  EXPECT_FALSE(apply_text_wrap(text, {}, 7));
  CountingCardShaper shaper;
  shape_text_window(text, 0, 10, 10, shaper.fn());
  EXPECT_TRUE(apply_text_wrap(text, {true, 456}, 7));
  EXPECT_TRUE(text.line_window.empty());  // shaped unwrapped: shaped again
  ASSERT_TRUE(text.wrap_index);
  EXPECT_EQ(text.wrap_index->total_rows, 50u);
  EXPECT_FALSE(apply_text_wrap(text, {true, 456.3F}, 7));
  EXPECT_TRUE(apply_text_wrap(text, {true, 300}, 7));
  EXPECT_TRUE(apply_text_wrap(text, {}, 7));
  EXPECT_FALSE(text.wrap_index);
}

// A shaped line's real rows replace the guess; the block and the total
// move by the difference.
TEST(CardShaping, ShapedWrappedLinesCorrectTheRowIndexByTheirDifference) {
  preview::TextPreview text = lines_of(600);
  text.lines[1] = std::string(40, 'x');
  text.lines[520] = std::string(40, 'y');
  ASSERT_TRUE(apply_text_wrap(text, {true, 100}, 10));  // a guess of 10 columns a row
  EXPECT_EQ(text.wrap_index->rows[1], 4);
  const std::uint64_t guessed = text.wrap_index->total_rows;
  const CardTextShaper three_rows_each_long = [](std::string_view s) {
    return quorin::testing::mono_layout(s, 7.0F, s.size() > 20 ? 14 : 0);
  };
  shape_text_window(text, 0, 10, 10, three_rows_each_long);
  EXPECT_EQ(text.wrap_index->rows[1], 3);
  EXPECT_EQ(text.wrap_index->block_rows[0], 512u - 1 + 3);
  EXPECT_EQ(text.wrap_index->total_rows, guessed - 1);
  shape_text_window(text, 515, 525, 10, three_rows_each_long);
  EXPECT_EQ(text.wrap_index->rows[520], 3);
  EXPECT_EQ(text.wrap_index->block_rows[1], 600u - 512 - 1 + 3);
  EXPECT_EQ(text.wrap_index->total_rows, guessed - 2);
  preview::set_wrap_rows(*text.wrap_index, 2, 1'000'000);  // held at 0xFFFF
  EXPECT_EQ(text.wrap_index->rows[2], 0xFFFF);
}

TEST(CardShaping, SheetShapesItsLabelsOncePerSizeAndCellRowsAroundTheView) {
  preview::SheetPreview sheet;
  sheet.sheet_names = {"One", "Two"};
  sheet.first_col = 25;
  sheet.shown_cols = 2;
  sheet.total_cols = 2;
  sheet.total_rows = 900;
  sheet.rows.assign(500, {{"a", false}, {"", false}});
  CountingCardShaper labels, cells;
  EXPECT_EQ(shape_sheet_fixed_labels(sheet, 10, labels.fn()), 2u + 2u + 2u);
  EXPECT_EQ(labels.shaped[0], "Z");
  EXPECT_EQ(labels.shaped[1], "AA");
  EXPECT_EQ(labels.shaped[5], i18n::format_placeholders(i18n::tr(i18n::TextId::sheet_cap_marker_rows),
                                                        {{"shown_rows", "500"}, {"total_rows", "900"}}));
  EXPECT_EQ(shape_sheet_fixed_labels(sheet, 10, labels.fn()), 0u);
  // Empty cells are left unshaped.
  EXPECT_EQ(shape_sheet_rows(sheet, 100, 110, cells.fn()), 10u + 2 * 60);
  EXPECT_EQ(sheet.labels.first_row, 40u);
  EXPECT_EQ(shape_sheet_rows(sheet, 100, 110, cells.fn()), 0u);
  EXPECT_EQ(sheet.labels.rows[0][1], nullptr);
  // A new size starts both over.
  EXPECT_EQ(shape_sheet_fixed_labels(sheet, 12, labels.fn()), 6u);
  EXPECT_TRUE(sheet.labels.rows.empty());

  preview::SheetPreview whole;
  whole.sheet_names = {"Only"};
  EXPECT_EQ(sheet_label_texts(whole).cut_notice, "");
  EXPECT_EQ(sheet_label_texts(whole).empty, i18n::tr(i18n::TextId::sheet_empty));
}

}  // namespace
}  // namespace quorin::ui
