/*
 * Checks the name and the text that the selection bar shows for selected cells. The first test
 * clamps a selection into the sheet, then derives a reference such as "A1:C4" and the cursor
 * cell's text from it. The second drives follow_sheet_selection, which fills, keeps or clears an
 * optional bar and returns whether it changed.
 */
#include "ui/views/preview/sheet_selection_bar.h"

#include <gtest/gtest.h>

#include "text/pinned_fonts.h"
#include "text/text_layout.h"

namespace quorin::ui {
namespace {

preview::SheetPreview sheet_of(std::size_t rows, std::uint32_t cols) {
  preview::SheetPreview s;
  s.shown_cols = cols;
  s.total_cols = cols;
  s.total_rows = static_cast<std::uint32_t>(rows);
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<preview::SheetCell> row;
    // The text spells out its own row and column, so an expected string shows which cell was read.
    for (std::uint32_t c = 0; c < cols; ++c) row.push_back({"r" + std::to_string(r) + "c" + std::to_string(c), false});
    s.rows.push_back(std::move(row));
  }
  return s;
}

fs::SheetSelection cells(std::size_t r0, std::size_t c0, std::size_t r1, std::size_t c1) {
  return {.first_row = r0, .first_column = c0, .last_row = r1, .last_column = c1, .set = true};
}

TEST(SheetSelectionBar, NamesCellsAndRangesAndClampsIntoTheShownSheet) {
  const preview::SheetPreview sheet = sheet_of(10, 5);
  struct Case {
    fs::SheetSelection selection;
    const char* reference;
    const char* cursor_text;
  };
  const Case cases[] = {
      {cells(2, 1, 2, 1), "B3", "r2c1"},
      {cells(0, 0, 3, 2), "A1:C4", "r3c2"},
      {cells(3, 2, 0, 0), "A1:C4", "r0c0"},       // corners either way round
      {cells(40, 9, 40, 9), "E10", "r9c4"},       // outside: the last row and column
  };
  for (const Case& c : cases) {
    const std::optional<fs::SheetSelection> clamped = clamp_sheet_selection(c.selection, sheet);
    ASSERT_TRUE(clamped);
    EXPECT_EQ(selection_reference(*clamped, sheet), c.reference);
    // The cursor is the selection's last corner, not its lower right one: the same range gives
    // "r3c2" one way round and "r0c0" the other.
    EXPECT_EQ(cursor_cell_text(*clamped, sheet), c.cursor_text);
  }
  preview::SheetPreview offset = sheet;
  offset.first_row = 4;
  // Offsets count from zero: columns 0 to 25 are A to Z, so 26 is "AA", and row 4 is shown as 5.
  offset.first_col = 26;
  EXPECT_EQ(selection_reference(cells(0, 0, 0, 0), offset), "AA5");
}

TEST(SheetSelectionBar, ASheetWithNoRowsOrColumnsClearsTheBar) {
  text::FontContext fonts = text::testing::pinned_fonts();
  const preview::SheetPreview full = sheet_of(3, 3);
  std::optional<SheetSelectionBar> bar;
  const SheetBarSource source{.pane_id = 4, .sheet = 0, .selection = cells(1, 1, 1, 1), .preview = &full};
  EXPECT_TRUE(follow_sheet_selection(bar, source, fonts));
  ASSERT_TRUE(bar);
  EXPECT_EQ(text::layout_text(bar->reference_label), "B2");
  EXPECT_EQ(text::layout_text(bar->cell_label), "r1c1");
  EXPECT_FALSE(follow_sheet_selection(bar, source, fonts));  // unchanged: labels kept
  for (const preview::SheetPreview& empty : {sheet_of(0, 3), sheet_of(3, 0), sheet_of(0, 0)}) {
    EXPECT_EQ(clamp_sheet_selection(cells(0, 0, 0, 0), empty), std::nullopt);
    // The previous round left the bar empty, so it is filled again to give this sheet something to
    // clear.
    follow_sheet_selection(bar, source, fonts);
    SheetBarSource none = source;
    none.preview = &empty;
    EXPECT_TRUE(follow_sheet_selection(bar, none, fonts));
    EXPECT_FALSE(bar);
  }
  // Without a source the bar would be cleared, but it is already empty, so nothing changes.
  EXPECT_FALSE(follow_sheet_selection(bar, std::nullopt, fonts));
}

}  // namespace
}  // namespace quorin::ui
