#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/settings/column_set.h"
#include "store/settings/columns_book.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// A row of the List view columns page. Kinds: 4 the scope chips ("Applies
// to"), 5 a set's header ("Folders", "This PC"), 6 a column of a set.
struct ColumnsRow {
  static constexpr std::uint8_t kScope = 4;
  static constexpr std::uint8_t kHeader = 5;
  static constexpr std::uint8_t kColumn = 6;

  std::uint8_t kind = kColumn;
  text::TextLayout label;
  std::uint8_t set = 0;  // store::kFolderColumns or kThisPcColumns
  store::ColumnKind column = store::ColumnKind::Date;
  bool visible = true;
  bool can_hide = true;  // hiding it would leave another column shown
  bool can_move_up = false;
  bool can_move_down = false;
};

// The List view columns page: which detail columns the two sets show and
// in which order, and whether the window uses the global sets or its own.
struct ColumnsPage {
  static constexpr float kRowHeight = 34;

  text::TextLayout title, back, reset;
  std::array<text::TextLayout, 2> scope_chips;  // "All windows", "This window only"
  std::vector<ColumnsRow> rows;
  std::size_t first_visible = 0;
  bool own_sets = false;     // the window has its own sets
  bool at_defaults = false;  // both sets are their defaults
};

// Builds the rows from the sets shown in the window.
ColumnsPage build_columns_page(text::FontContext& fonts, const store::ColumnsBook& shown, bool own_sets);
// The page again, keeping the first visible row within the rows.
void refresh_columns_page(ColumnsPage& page, text::FontContext& fonts, const store::ColumnsBook& shown,
                          bool own_sets);

// The set and column of a column row; none for other rows.
struct ColumnRef {
  std::uint8_t set = 0;
  store::ColumnKind column = store::ColumnKind::Date;
};
std::optional<ColumnRef> columns_page_row(const ColumnsPage& page, std::size_t row);

// A set with one column's shown flag flipped (none when that would hide
// the last shown column), and one with a column swapped with its neighbour
// (none at either end).
std::optional<store::ColumnSet> toggle_column(const store::ColumnSet& set, store::ColumnKind column);
std::optional<store::ColumnSet> swap_column(const store::ColumnSet& set, store::ColumnKind column, int direction);

}  // namespace quorin::ui
