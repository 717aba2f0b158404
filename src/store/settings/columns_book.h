#pragma once

#include <array>
#include <cstdint>

#include "store/settings/column_set.h"
#include "store/settings/shared_value.h"

namespace quorin::store {

// The column sets every window uses unless it carries its own copy: entry 0
// for ordinary folders, entry 1 for the This PC view.
inline constexpr std::uint8_t kFolderColumns = 0;
inline constexpr std::uint8_t kThisPcColumns = 1;

struct ColumnsBook {
  std::array<ColumnSet, 2> entries = {default_column_set(false), default_column_set(true)};
  bool operator==(const ColumnsBook&) const = default;
};

ColumnsBook default_columns_book();

// Stores `set` as the entry of `variant` (0 folders, 1 This PC); false, with
// the book unchanged, when the entry already equals it. Serves the
// process-wide book (under its write guard) and a window's own copy alike.
bool book_set_entry(ColumnsBook& book, std::uint8_t variant, ColumnSet set);

// The process-wide book: a read guard for one look (every pane's details
// header), a write guard for one change.
SharedValue<ColumnsBook>::ReadGuard columns_book_read();
SharedValue<ColumnsBook>::WriteGuard columns_book_write();

}  // namespace quorin::store
