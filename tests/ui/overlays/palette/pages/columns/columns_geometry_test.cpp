// The List view columns page's rows and what the pointer hits on them.
#include "ui/overlays/palette/pages/columns/columns_geometry.h"

#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
using store::ColumnKind;

// Builds the page without a window and asks the palette's own hit-test about points taken from the
// geometry functions, so a rectangle and its answer cannot drift apart unnoticed.
class ColumnsGeometryTest : public ::testing::Test {
 protected:
  ColumnsGeometryTest() {
    state.shown = true;
    state.open_position = 1;
  }
  // The panel is measured after the page is shown, because its rectangle is worked out from the
  // palette state. The size 1000 by 2000 must match the one in `at`, or the points would be tested
  // against another panel.
  void open(const store::ColumnsBook& book) {
    state.show(build_columns_page(fonts, book, false));
    panel = palette_rect(state, 1000, 2000);
  }
  // Column names repeat between the sets, so a row is found by set and kind. The scope row and the
  // headers have no column reference and are passed over.
  std::size_t row_of(std::uint8_t set, ColumnKind kind) const {
    const ColumnsPage& page = *state.page<ColumnsPage>();
    for (std::size_t i = 0; i < page.rows.size(); ++i) {
      const auto ref = columns_page_row(page, i);
      if (ref && ref->set == set && ref->column == kind) return i;
    }
    ADD_FAILURE() << "no such column row";
    return 0;
  }
  SettingsElement at(const Rect& r) const {
    return palette_hit_test(state, 1000, 2000, r.x + r.width / 2, r.y + r.height / 2);
  }
  // Rectangles are counted from the first shown row. The subtraction is unsigned, so the row must
  // not lie above that one.
  Rect row_rect(std::size_t row) const { return columns_row_rect(row - state.page<ColumnsPage>()->first_visible, panel); }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  PaletteState state;
  Rect panel;
};

TEST_F(ColumnsGeometryTest, RowsListBothSetsUnderTheirHeaders) {
  open(store::default_columns_book());
  const ColumnsPage& page = *state.page<ColumnsPage>();
  std::vector<std::string> labels;
  for (const ColumnsRow& row : page.rows) labels.push_back(row.label.text);
  // The scope row comes first, then a header with six columns and a header with five. The second
  // "Folders" is a column, not a header.
  EXPECT_EQ(labels, (std::vector<std::string>{"Applies to", "Folders", "Age", "Date Modified", "Type", "Folders",
                                              "Files", "Size", "This PC", "Type", "File System", "Free Space", "Size",
                                              "% Used"}));
  EXPECT_TRUE(page.at_defaults);
}

TEST_F(ColumnsGeometryTest, ControlsAnswerOnlyWhenAllowed) {
  store::ColumnSet folders = store::default_column_set(false);
  for (const ColumnKind kind : folders.order) {
    // `hidden` has one bit for each column kind. Setting the bits of all but Size makes Size the
    // last shown column.
    if (kind != ColumnKind::Size) folders.hidden = static_cast<std::uint8_t>(folders.hidden | (1u << store::column_kind_index(kind)));
  }
  open(store::ColumnsBook{{folders, store::default_column_set(true)}});
  const ColumnsPage& page = *state.page<ColumnsPage>();
  const std::size_t first = row_of(store::kFolderColumns, folders.order.front());
  const std::size_t size = row_of(store::kFolderColumns, ColumnKind::Size);
  // Type stands third in the default order, so it has neighbours on both sides and can move up as
  // well as down.
  const std::size_t middle = row_of(store::kFolderColumns, ColumnKind::Type);
  struct Case {
    const char* name;
    Rect rect;
    EK kind;
  };
  // A control that may not act answers as bare panel, not with its own kind: the switch of the
  // last shown column, and the up button of the first column. The down button of that same row
  // still answers.
  const std::vector<Case> cases = {
      {"back", columns_back_rect(page, panel), EK::ColumnsBack},
      {"reset", columns_reset_rect(page, panel), EK::ColumnsReset},
      {"this window only", columns_scope_rects(page, row_rect(0))[1], EK::ColumnsScope},
      {"set header", row_rect(1), EK::Panel},
      {"hidden column's switch", column_row_parts(row_rect(middle)).toggle, EK::ColumnsToggle},
      {"last shown column's switch", column_row_parts(row_rect(size)).toggle, EK::Panel},
      {"first column up", column_row_parts(row_rect(first)).up, EK::Panel},
      {"first column down", column_row_parts(row_rect(first)).down, EK::ColumnsMoveDown},
      {"middle column up", column_row_parts(row_rect(middle)).up, EK::ColumnsMoveUp},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.rect).kind, c.kind) << c.name;
  // Both scope chips share one kind, and the index tells which was hit.
  EXPECT_EQ(at(columns_scope_rects(page, row_rect(0))[1]).index, 1U);
}

}  // namespace
}  // namespace quorin::ui
