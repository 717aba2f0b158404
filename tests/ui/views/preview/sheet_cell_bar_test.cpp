#include "ui/views/preview/sheet_cell_bar.h"

#include <optional>
#include <variant>

#include <gtest/gtest.h>

#include "mono_layout.h"

namespace quorin::ui {
namespace {

using quorin::testing::mono_layout;

constexpr std::uint32_t kPane = 7;
constexpr float kCellBarFont = 10.0F;  // the bar is 26 px high at its least

fs::SheetSelection one_cell(std::size_t row, std::size_t column) {
  return {.first_row = row, .first_column = column, .last_row = row, .last_column = column, .set = true};
}

// The window's bar over pane 7, sheet 1, naming "B3" (two 7-px glyphs).
SheetSelectionBar named_b3() {
  SheetSelectionBar bar;
  bar.pane_id = kPane;
  bar.sheet = 1;
  bar.cells = one_cell(2, 1);
  bar.reference = "B3";
  bar.reference_label = mono_layout("B3");
  bar.cell_label = mono_layout("hello world");
  return bar;
}

// The bar is shown only for its own pane and sheet with cells selected and
// room enough: 90 px beside the name across, three bar heights down.
TEST(SheetCellBar, ShowsOverItsOwnSheetWithRoomAndSitsBelowTheFindBar) {
  const SheetSelectionBar b3 = named_b3();
  struct Case {
    const char* what;
    Rect card;
    const SheetSelectionBar* bar;
    fs::SheetSelection selection;
    std::uint32_t pane;
    std::uint64_t sheet;
    bool find_bar;
    std::optional<Rect> shown;
  };
  const Case cases[] = {
      {"plain", {0, 0, 400, 300}, &b3, one_cell(2, 1), kPane, 1, false, Rect{8, 8, 384, 26}},
      {"below the find bar", {0, 0, 400, 300}, &b3, one_cell(2, 1), kPane, 1, true, Rect{8, 50, 384, 26}},
      {"no bar", {0, 0, 400, 300}, nullptr, one_cell(2, 1), kPane, 1, false, std::nullopt},
      {"another pane", {0, 0, 400, 300}, &b3, one_cell(2, 1), kPane + 1, 1, false, std::nullopt},
      {"another sheet", {0, 0, 400, 300}, &b3, one_cell(2, 1), kPane, 0, false, std::nullopt},
      {"no cells", {0, 0, 400, 300}, &b3, fs::SheetSelection{}, kPane, 1, false, std::nullopt},
      {"just wide enough", {0, 0, 16 + 104, 300}, &b3, one_cell(2, 1), kPane, 1, false, Rect{8, 8, 104, 26}},
      {"a pixel narrower", {0, 0, 16 + 103, 300}, &b3, one_cell(2, 1), kPane, 1, false, std::nullopt},
      {"too low", {0, 0, 400, 77}, &b3, one_cell(2, 1), kPane, 1, false, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<InspectorBar> bar = sheet_cell_bar(c.card, c.bar, c.selection, c.pane, c.sheet, c.find_bar, kCellBarFont);
    ASSERT_EQ(bar.has_value(), c.shown.has_value()) << c.what;
    if (!bar) continue;
    EXPECT_EQ(bar->bar, *c.shown) << c.what;
    EXPECT_FLOAT_EQ(bar->value_x, 8 + 10 + 14 + 12) << c.what;
  }
}

// The value text reaches 4 px before its area; a press there or on it
// marks from the byte under it, a press on the name is taken and marks
// nothing, a press beside the bar is not the bar's.
TEST(SheetCellBar, PressesMarkFromTheByteUnderThePointerAndDragsMarkToIt) {
  const SheetSelectionBar b3 = named_b3();
  const InspectorBar bar = *sheet_cell_bar({0, 0, 400, 300}, &b3, one_cell(2, 1), kPane, 1, false, kCellBarFont);
  const float v = bar.value_x;  // 44
  const float mid = bar.bar.y + 13;
  struct Case {
    float x, y;
    bool on_value, taken;
    std::optional<std::uint64_t> pressed_byte;
  };
  const Case cases[] = {
      {v + 43, mid, true, true, 6},       // on "w": glyph 6's middle is 45.5 px in
      {v - 4, mid, true, true, 0},        // the reach before the text
      {v - 4.5F, mid, false, true, std::nullopt},  // on the cell's name
      {20, mid, false, true, std::nullopt},
      {v + 43, bar.bar.y - 1, false, false, std::nullopt},  // above the bar
  };
  for (const Case& c : cases) {
    Tab tab;
    tab.cell_text_selection = {.start = 1, .end = 2, .set = true};
    DragCapture capture;
    EXPECT_EQ(on_cell_bar_value(bar, c.x, c.y), c.on_value) << c.x;
    EXPECT_EQ(press_cell_bar(tab, capture, kPane, bar, b3.cell_label, c.x, c.y), c.taken) << c.x;
    const auto* held = std::get_if<capture::CellTextSelection>(&capture);
    ASSERT_EQ(held != nullptr, c.pressed_byte.has_value()) << c.x;
    if (!held) continue;
    EXPECT_EQ(held->char_index, *c.pressed_byte);
    EXPECT_EQ(held->pane_id, kPane);
    EXPECT_FALSE(tab.cell_text_selection.set) << "a press starts the marking over";
  }

  // Held at "w": dragging right marks "world", left of it "o ", back on it
  // nothing; the copy takes the marked bytes of the selected cell.
  Tab tab;
  tab.sheet_selection = one_cell(0, 0);
  const capture::CellTextSelection held{.char_index = 6, .pane_id = kPane};
  preview::SheetPreview sheet;
  sheet.shown_cols = 1;
  sheet.rows = {{preview::SheetCell{"hello world", false}}};
  EXPECT_TRUE(drag_cell_bar(tab, held, bar, b3.cell_label, v + 300));
  EXPECT_EQ(marked_cell_text(tab.sheet_selection, tab.cell_text_selection, sheet), "world");
  EXPECT_FALSE(drag_cell_bar(tab, held, bar, b3.cell_label, v + 200)) << "still past the end";
  EXPECT_TRUE(drag_cell_bar(tab, held, bar, b3.cell_label, v + 30));
  EXPECT_EQ(marked_cell_text(tab.sheet_selection, tab.cell_text_selection, sheet), "o ");
  EXPECT_TRUE(drag_cell_bar(tab, held, bar, b3.cell_label, v + 43));
  EXPECT_FALSE(tab.cell_text_selection.set);
  EXPECT_EQ(marked_cell_text(tab.sheet_selection, tab.cell_text_selection, sheet), std::nullopt);
  // A mark longer than the cell's text (the file changed) is cut to it.
  tab.cell_text_selection = {.start = 6, .end = 99, .set = true};
  EXPECT_EQ(marked_cell_text(tab.sheet_selection, tab.cell_text_selection, sheet), "world");
  tab.cell_text_selection = {.start = 50, .end = 99, .set = true};
  EXPECT_EQ(marked_cell_text(tab.sheet_selection, tab.cell_text_selection, sheet), std::nullopt);
}

// A cell without text: a press on its bar is taken and marks nothing.
TEST(SheetCellBar, AnEmptyCellHasNothingToMark) {
  SheetSelectionBar b3 = named_b3();
  b3.cell_label = mono_layout("");
  const InspectorBar bar = *sheet_cell_bar({0, 0, 400, 300}, &b3, one_cell(2, 1), kPane, 1, false, kCellBarFont);
  Tab tab;
  DragCapture capture;
  EXPECT_TRUE(press_cell_bar(tab, capture, kPane, bar, b3.cell_label, bar.value_x + 5, bar.bar.y + 5));
  EXPECT_FALSE(std::holds_alternative<capture::CellTextSelection>(capture));
  EXPECT_FALSE(drag_cell_bar(tab, capture::CellTextSelection{.char_index = 0, .pane_id = kPane}, bar, b3.cell_label,
                             bar.value_x + 50));
}

}  // namespace
}  // namespace quorin::ui
