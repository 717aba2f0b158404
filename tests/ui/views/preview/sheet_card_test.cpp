/*
 * Checks the sheet card from geometry to painting to pointer input. sheet_card_layout turns a card
 * rectangle, a sheet and a scroll position into the grid, gutter, columns and tabs; the paint
 * tests read the glyphs and rectangles that draw_sheet_card leaves in layer 1, and the pointer
 * test feeds positions taken from the layout back through sheet_card_point. Sheets come from
 * grid_of, whose fixed-width labels let expected positions be worked out by hand. Presses and
 * drags then change the tab's selection and the remembered sheet view.
 */
#include "ui/views/preview/sheet_card_paint.h"

#include <cmath>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "mono_layout.h"
#include "ui/kit/paint/clipped_glyphs.h"
#include "ui/views/preview/sheet_card_layout.h"
#include "ui/views/preview/sheet_card_pointer.h"

namespace quorin::ui {
namespace {

using quorin::testing::mono_digits;
using quorin::testing::mono_layout;
using quorin::testing::shared_mono;

// Font size 10: rows 14.5 px, sheet tabs 22 px; digits and glyphs 7 px wide.
constexpr float kSheetFont = 10.0F;
constexpr float kRowH = 14.5F;

// `rows` rows of `cols` cells "rc", columns 4 characters wide (40 px), the
// used range starting at the sheet's tenth row; every cell shaped.
preview::SheetPreview grid_of(std::size_t rows, std::size_t cols, std::vector<std::string> names = {"Data"}) {
  preview::SheetPreview s;
  s.sheet_names = std::move(names);
  // Counted from zero, so the first row is numbered 10 and three rows need a gutter of two digits.
  s.first_row = 9;
  s.total_rows = static_cast<std::uint32_t>(rows);
  s.total_cols = static_cast<std::uint32_t>(cols);
  s.shown_cols = static_cast<std::uint32_t>(cols);
  s.col_widths.assign(cols, 4.0F);
  // The labels run parallel to the data: one per column, sheet name and cell. A test that changes
  // a cell's text must replace its shaped label too, since the label is what gets painted.
  s.labels.font_size = kSheetFont;
  for (std::size_t j = 0; j < cols; ++j) s.labels.columns.push_back(shared_mono(std::string(1, static_cast<char>('A' + j))));
  for (const std::string& name : s.sheet_names) s.labels.sheet_names.push_back(shared_mono(name));
  s.labels.empty = shared_mono("empty");
  s.labels.cut_notice = shared_mono("cut");
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<preview::SheetCell> cells;
    std::vector<preview::SharedLayout> shaped;
    for (std::size_t j = 0; j < cols; ++j) {
      // The remainders keep each cell at two glyphs, so texts repeat once a sheet has more than
      // ten rows or columns.
      const std::string text = std::to_string(r % 10) + std::to_string(j % 10);
      cells.push_back({text, false});
      shaped.push_back(shared_mono(text));
    }
    s.rows.push_back(std::move(cells));
    s.labels.rows.push_back(std::move(shaped));
  }
  return s;
}

TEST(SheetCardLayout, NeedsRoomForSixDigitsAndTwoRowsAndTabsOnlyForSeveralSheets) {
  const preview::SheetPreview one = grid_of(3, 2);
  // The card loses 8 px on either side, which is the 16. Six digits of 7 px need 42 px, so 41.9 is
  // refused and 42 is accepted.
  EXPECT_FALSE(sheet_card_layout({0, 0, 16 + 41.9F, 200}, one, kSheetFont, 7, 0, 0));
  EXPECT_TRUE(sheet_card_layout({0, 0, 16 + 42, 200}, one, kSheetFont, 7, 0, 0));
  EXPECT_FALSE(sheet_card_layout({0, 0, 300, 16 + 2 * kRowH - 0.1F}, one, kSheetFont, 7, 0, 0));
  // A width that is not a number must be refused too, though comparisons with it are false.
  EXPECT_FALSE(sheet_card_layout({0, 0, std::nanf(""), 200}, one, kSheetFont, 7, 0, 0));

  const SheetCardLayout single = *sheet_card_layout({10, 20, 300, 200}, one, kSheetFont, 7, 0, 0);
  EXPECT_TRUE(single.tabs.empty());
  EXPECT_FLOAT_EQ(single.grid.height, 200 - 16);
  EXPECT_FLOAT_EQ(single.gutter_width, 2 * 7 + 12);  // rows numbered 10 to 12
  // Two columns give three edges: the last entry is the right end of the last column, which is
  // also the full content width.
  EXPECT_EQ(single.col_lefts, (std::vector<float>{0, 40, 80}));

  preview::SheetPreview two = grid_of(3, 2, {"A", std::string(40, 'n')});
  const SheetCardLayout tabbed = *sheet_card_layout({10, 20, 300, 200}, two, kSheetFont, 7, 0, 0);
  // The tab bar takes 28 px from the grid: the 22-px tabs and 6 px more.
  EXPECT_FLOAT_EQ(tabbed.grid.height, 200 - 16 - 28);
  ASSERT_EQ(tabbed.tabs.size(), 2u);
  EXPECT_EQ(tabbed.tabs[0], (Rect{18, 20 + 200 - 8 - 22, 36, 22}));  // at least 36 wide
  EXPECT_EQ(tabbed.tabs[1], (Rect{18 + 36 + 4, 20 + 200 - 8 - 22, 140, 22}));  // at most 140
  // The second tab starts at x 58 and covers y 190 to 212, so this point falls just inside it.
  EXPECT_EQ(sheet_tab_at(tabbed, 60, 195), 1u);
  two.labels.sheet_names.pop_back();  // a name not shaped yet: no tab bar
  EXPECT_TRUE(sheet_card_layout({10, 20, 300, 200}, two, kSheetFont, 7, 0, 0)->tabs.empty());
}

TEST(SheetCardLayout, ScrollsOneRowPastACutShortSheetAndHitTestsCells) {
  preview::SheetPreview sheet = grid_of(20, 10);
  const Rect card{0, 0, 300, 16 + 5 * kRowH};  // a header and four rows of cells
  // The huge scroll is clamped. Four of the 20 rows fit under the header, which leaves 16 to
  // scroll.
  EXPECT_FLOAT_EQ(sheet_card_layout(card, sheet, kSheetFont, 7, 0, 1e6F)->max_scroll_y, 16 * kRowH);
  // More rows in total than are loaded means the sheet was cut short, so one notice row is added:
  // 21 rows less 4 visible gives 17. The end row stays at 20 because the notice is not a cell row.
  sheet.total_rows = 5000;
  const SheetCardLayout l = *sheet_card_layout(card, sheet, kSheetFont, 7, 1e6F, 1e6F);
  EXPECT_FLOAT_EQ(l.max_scroll_y, 17 * kRowH);
  EXPECT_EQ(l.end_row, 20u);
  // Ten 40-px columns make 400 px. The grid shows 284 less the 26-px gutter, or 258, so scrolling
  // stops at 142, which is inside column 3 (120 to 160).
  EXPECT_FLOAT_EQ(l.scroll_x, 400 - (284 - 26));
  EXPECT_EQ(l.end_col, 10u);
  EXPECT_EQ(l.first_col, 3u);
  EXPECT_EQ(sheet_cell_at(l, sheet, l.cells_left + 1, l.cells_top + 1), (GridCell{17, 3}));
  EXPECT_FALSE(sheet_cell_at(l, sheet, l.cells_left - 1, l.cells_top + 1));  // the gutter
  // Row 17 is the first visible one, so three rows further down is row 20, one past the last
  // loaded row.
  EXPECT_FALSE(sheet_cell_at(l, sheet, l.cells_left + 1, l.cells_top + 3 * kRowH + 1));  // the notice row
}

TEST(SheetCardLayout, InspectorBarDropsWithTheFindBarAndNeedsRoom) {
  const Rect card{0, 0, 300, 200};
  EXPECT_EQ(inspector_bar_rect(card, false, 30, 10)->bar, (Rect{8, 8, 284, 26}));
  const InspectorBar lowered = *inspector_bar_rect(card, true, 30, 10);
  // The find bar pushes this one down by 42 px, from 8 to 50; its size stays the same.
  EXPECT_EQ(lowered.bar, (Rect{8, 50, 284, 26}));
  EXPECT_FLOAT_EQ(lowered.value_x, 8 + 10 + 30 + 12);
  EXPECT_FALSE(inspector_bar_rect(card, false, 195, 10));  // label + 90 > 284
  // The bar is 26 px high and needs three times that, 78 px, so a card of 77 px gets none.
  EXPECT_FALSE(inspector_bar_rect({0, 0, 300, 77}, false, 30, 10));
}

TEST(ClippedGlyphs, DrawsOnlyGlyphsWhollyInside) {
  const text::TextLayout label = mono_layout("123456");
  gpu::DrawList list;
  // Glyphs at 100, 107, 114, 121…: "1" starts left of 101, "4" ends right of 127.
  draw_clipped_glyphs(list, label, gpu::Color{0xFFFFFFFFu}, 10, 100, 50, 101, 127);
  ASSERT_EQ(list.glyphs.size(), 2u);
  EXPECT_EQ(list.glyphs[0].glyph_id, static_cast<std::uint32_t>('2'));
  EXPECT_EQ(list.glyphs[1].glyph_id, static_cast<std::uint32_t>('3'));
}

class SheetCardPaintTest : public ::testing::Test {
 protected:
  // The paint request holds pointers to the sheet and to the fixture's digits and palette. Drawing
  // finishes before this returns, so a temporary sheet may be passed in. Layer 1 must match the
  // layer the tests read.
  gpu::FrameLayers paint(const preview::SheetPreview& sheet, float scroll_y = 0) {
    gpu::FrameLayers frame(800, 600);
    draw_sheet_card(frame, 1,
                    SheetCardPaint{.card = card,
                                   .sheet = &sheet,
                                   .digits = &digits,
                                   .font_size = kSheetFont,
                                   .scroll_x = 0,
                                   .scroll_y = scroll_y,
                                   .palette = &palette,
                                   .view = view});
    return frame;
  }
  // The test layouts use character codes as glyph ids, so the glyphs read back as text in drawing
  // order: row numbers, column letters, then cells.
  static std::string drawn_text(const gpu::FrameLayers& frame) {
    std::string out;
    for (const gpu::GlyphInstance& g : frame.layers[1].glyphs) out.push_back(static_cast<char>(g.glyph_id));
    return out;
  }

  // Inside the 8-px margins there is room for the header and three rows of cells.
  Rect card{0, 0, 300, 16 + 4 * kRowH};
  std::array<text::TextLayout, 10> digits = mono_digits();
  store::ThemePalette palette{};
  SheetCardView view{};
};

TEST_F(SheetCardPaintTest, NumbersRowsFromTheSheetsOffsetAndCutsAWideNumberGlyphByGlyph) {
  preview::SheetPreview sheet = grid_of(2, 1);
  sheet.rows[1][0] = {"12345678", true};  // 56 px in a 40-px column
  sheet.labels.rows[1][0] = shared_mono("12345678");
  const std::string drawn = drawn_text(paint(sheet));
  // Row numbers 10 and 11, the letter A, "00", then the number from the
  // column's left (6 px in) up to the glyph that would cross its edge.
  EXPECT_EQ(drawn, "10" "11" "A" "00" "1234");
}

TEST_F(SheetCardPaintTest, ShowsTheCutShortNoticeInTheRowAfterTheLastAndTheEmptyLabel) {
  preview::SheetPreview sheet = grid_of(5, 1);
  sheet.total_rows = 900;
  EXPECT_EQ(drawn_text(paint(sheet)).find("cut"), std::string::npos);  // below the view
  // Five rows and the notice make six, of which three fit, so the scroll is clamped to three rows.
  const gpu::FrameLayers bottom = paint(sheet, 1e6F);
  const std::string drawn = drawn_text(bottom);
  ASSERT_NE(drawn.find("cut"), std::string::npos);
  // One character is recorded per glyph, so an offset in the string is also an index into the
  // glyphs.
  const gpu::GlyphInstance& c = bottom.layers[1].glyphs[drawn.find("cut")];
  const float cells_top = 8 + kRowH;
  EXPECT_FLOAT_EQ(c.y, cells_top + 2 * kRowH + 0.78F * kRowH);  // scrolled 3 rows: the notice is the third visible

  const std::string empty = drawn_text(paint(grid_of(0, 0)));
  EXPECT_NE(empty.find("empty"), std::string::npos);
}

TEST_F(SheetCardPaintTest, SelectionIsFilledAndOutlinedAcrossItsCells) {
  const preview::SheetPreview sheet = grid_of(3, 3);
  // The rows are given in reverse and column 9 lies outside the three-column sheet. Painting has
  // to order the corners and stop at the last column.
  view.selection = fs::SheetSelection{.first_row = 2, .first_column = 1, .last_row = 1, .last_column = 9, .set = true};
  // Entry 2 colours the fill and entry 43 the outline. The low byte is red, so distinct red values
  // tell the two kinds of rectangle apart.
  palette.entries[2] = gpu::Color{0xFF0000AAu};
  palette.entries[43] = gpu::Color{0xFF0000BBu};
  const gpu::FrameLayers frame = paint(sheet);
  std::vector<gpu::RectInstance> fills, bands;
  for (const gpu::RectInstance& r : frame.layers[1].rects) {
    if (std::round(r.r * 255) == 0xAA) fills.push_back(r);
    if (std::round(r.r * 255) == 0xBB) bands.push_back(r);
  }
  ASSERT_EQ(fills.size(), 1u);
  const float cells_left = 8 + 2 * 7 + 12;  // two digits: rows 10..12
  EXPECT_EQ((Rect{fills[0].x, fills[0].y, fills[0].width, fills[0].height}),
            (Rect{cells_left + 40, 8 + kRowH + kRowH, 80, 2 * kRowH}));  // columns B..C (the last), rows 1..2
  // The outline is four thin rectangles, one for each side of the whole range.
  EXPECT_EQ(bands.size(), 4u);
}

// Presses find cells and sheet tabs through the layout the card is painted
// with: a tab shows its sheet from the top with nothing selected, a cell of
// a preview tab is selected and a drag extends the selection.
TEST(SheetCardPointer, PressesPickCellsAndSheetTabsAsPainted) {
  const preview::SheetPreview sheet = grid_of(5, 3, {"One", "Two"});
  const auto digits = mono_digits();
  const Rect card{10, 10, 400, 300};
  SheetViewMemory view{.path = "/b.xlsx", .sheet = 0, .scroll_x = 0, .scroll_y = 0};
  const SheetCardLayout l = *sheet_card_layout(card, sheet, 14, 7, 0, 0);  // the UI font size in tests
  // 45 px across is in the second column (40 to 80), and just over one row down is the second row.
  const SheetCardHit on_cell = sheet_card_point(card, sheet, digits, view, l.cells_left + 45, l.cells_top + l.row_height + 1);
  EXPECT_EQ(on_cell.cell, (GridCell{1, 1}));
  EXPECT_FALSE(on_cell.tab);
  const SheetCardHit on_tab = sheet_card_point(card, sheet, digits, view, l.tabs[1].x + 1, l.tabs[1].y + 1);
  EXPECT_EQ(on_tab.tab, 1u);
  EXPECT_FALSE(on_tab.cell);

  Tab tab;
  // This makes the tab a preview tab, the kind in which a press selects cells.
  tab.preview = std::make_unique<fs::PreviewView>();
  DragCapture capture;
  ASSERT_TRUE(press_sheet_card(tab, view, capture, 4, on_cell));
  EXPECT_TRUE(std::holds_alternative<capture::SheetSelection>(capture));
  // A drag moves the last corner and keeps the pressed cell as the first. With no cell under the
  // pointer nothing changes and the result is false.
  EXPECT_TRUE(drag_sheet_card(tab, GridCell{3, 2}));
  EXPECT_FALSE(drag_sheet_card(tab, std::nullopt));
  const fs::SheetSelection& s = tab.sheet_selection;
  EXPECT_EQ(std::tie(s.first_row, s.first_column, s.last_row, s.last_column),
            std::make_tuple(std::size_t{1}, std::size_t{1}, std::size_t{3}, std::size_t{2}));
  // A scroll other than zero, so that the reset made by switching sheets can be seen.
  view.scroll_y = 40;
  ASSERT_TRUE(press_sheet_card(tab, view, capture, 4, on_tab));
  EXPECT_EQ(view.sheet, 1u);
  EXPECT_EQ(view.scroll_y, 0);
  EXPECT_EQ(view.path, "/b.xlsx");
  EXPECT_FALSE(tab.sheet_selection.set);
  EXPECT_FALSE(press_sheet_card(tab, view, capture, 4, on_tab));  // already shown
}

}  // namespace
}  // namespace quorin::ui
