#include "ui/views/preview/card_shaping.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "mono_layout.h"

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
  const Step steps[] = {
      {0, 20, 10, 20 + 64, 0, 84},          // the margin below
      {0, 20, 10, 0, 0, 84},                // a steady frame
      {30, 50, 10, 0, 0, 84},               // a short scroll stays inside
      {500, 520, 10, 148, 436, 148},        // far away: a new window, nothing kept
      {480, 500, 10, 0, 436, 148},          // back inside
      {590, 600, 10, 10 + 64 + 64 - 58, 526, 138},  // overlaps: only the new lines
      {590, 600, 12, 138, 526, 138},        // a new font size shapes the window again
      {990, 1200, 12, 10 + 64, 926, 74},    // cut at the last line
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
  EXPECT_EQ(shape_sheet_rows(sheet, 100, 110, cells.fn()), 10u + 2 * 32);
  EXPECT_EQ(sheet.labels.first_row, 68u);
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
