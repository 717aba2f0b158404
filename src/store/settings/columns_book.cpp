/*
 * Holds one process-wide pair of column sets behind a read/write guard, and offers an update that
 * works on any book passed in.
 */
#include "store/settings/columns_book.h"

#include <utility>

#include "store/settings/settings_reset_detail.h"

namespace quorin::store {
namespace {

SharedValue<ColumnsBook>& shared_book() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* book = new SharedValue<ColumnsBook>();
  return *book;
}

}  // namespace

ColumnsBook default_columns_book() { return ColumnsBook{}; }

bool book_set_entry(ColumnsBook& book, std::uint8_t variant, ColumnSet set) {
  // Any variant other than kThisPcColumns falls back to entry 0, so the index stays in range.
  ColumnSet& entry = book.entries[variant == kThisPcColumns ? 1 : 0];
  if (entry == set) return false;
  entry = std::move(set);
  return true;
}

SharedValue<ColumnsBook>::ReadGuard columns_book_read() { return shared_book().read(); }

SharedValue<ColumnsBook>::WriteGuard columns_book_write() { return shared_book().write(); }

namespace detail {
// The temporary guard lasts until the end of the statement, so it covers the whole assignment.
void reset_columns_book() { *columns_book_write() = default_columns_book(); }
}  // namespace detail

}  // namespace quorin::store
