#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/settings/column_kind.h"

namespace quorin::store {

// Which optional columns a details view shows and in which order. There are
// two variants: ordinary folders, and the This PC view (which never has the
// Age column). Drive belongs to neither variant.
struct ColumnSet {
  std::vector<ColumnKind> order;  // display order, hidden kinds included
  std::uint8_t hidden = 0;        // mask of the kinds in `order` not shown
  bool this_pc = false;
  bool operator==(const ColumnSet&) const = default;
};

// Folders: age, date, type, folders, files, size. This PC: date, type,
// folders, files, size. Nothing hidden.
ColumnSet default_column_set(bool this_pc);
bool is_default_column_set(const ColumnSet& set);

// The mask of every kind in the order, shown or hidden.
std::uint8_t order_kinds_mask(const ColumnSet& set);

// Whether hiding `kind` would leave no column shown.
bool is_last_visible_column(const ColumnSet& set, ColumnKind kind);

// Replaces the hidden kinds, keeping only kinds of the order; a mask that
// would hide every column hides nothing.
void set_hidden_columns(ColumnSet& set, std::uint8_t mask);

// The shown kind just after (forward) or just before `kind` in display
// order; none at either end or when `kind` is not shown.
std::optional<ColumnKind> neighbour_visible_column(const ColumnSet& set, ColumnKind kind, bool forward);

// Moves `kind` to the place `target` holds, shifting the kinds between; does
// nothing unless both are in the order.
void move_column(ColumnSet& set, ColumnKind kind, ColumnKind target);

// The text form: kind names in display order joined by ",", a hidden kind
// with "-" before its name.
std::string column_set_text(const ColumnSet& set);
// Unknown names, kinds the variant does not allow and repeats are skipped;
// allowed kinds the text leaves out follow in default order, shown.
ColumnSet parse_column_set(std::string_view text, bool this_pc);

}  // namespace quorin::store
