/*
 * Tests the ordered list of file columns, in which each kind is either visible or hidden, and the
 * book that keeps one such set for folders and one for This PC. Sets are mostly built from their
 * comma-separated text, where a leading minus hides a column, and compared by writing them back,
 * so the parser and writer carry the other checks.
 */
#include <string>

#include <gtest/gtest.h>

#include "store/settings/column_set.h"
#include "store/settings/columns_book.h"

namespace quorin::store {
namespace {

TEST(ColumnSet, ParsesTheTextFormAndWritesItBack) {
  struct Case {
    std::string_view text;
    bool this_pc;
    std::string_view written;
  };
  // Unknown and repeated words are dropped and missing kinds are appended as visible in default
  // order, so "size, -date,bogus,size" gains age, type, folders and files. Hiding every column
  // gives the default set instead. Age is not accepted for This PC, and drive is accepted in
  // neither set.
  for (const Case& c : {
           Case{"size, -date,bogus,size", false, "size,-date,age,type,folders,files"},
           Case{"-age,-date,-type,-folders,-files,-size", false, "age,date,type,folders,files,size"},
           Case{"drive", false, "age,date,type,folders,files,size"},
           Case{"drive", true, "date,type,folders,files,size"},
           Case{"age,-files", true, "-files,date,type,folders,size"},
       }) {
    const ColumnSet set = parse_column_set(c.text, c.this_pc);
    EXPECT_EQ(column_set_text(set), c.written) << c.text;
    EXPECT_EQ(parse_column_set(column_set_text(set), c.this_pc), set) << c.text;
  }
  EXPECT_TRUE(is_default_column_set(parse_column_set("", false)));
  EXPECT_FALSE(is_default_column_set(parse_column_set("date", false)));
}

TEST(ColumnSet, MovesAColumnToItsTargetsPlace) {
  using enum ColumnKind;
  struct Case {
    ColumnKind kind, target;
    std::string_view written;
  };
  // A column moved right lands after its target and one moved left lands before it, so it takes
  // the target's place either way.
  for (const Case& c : {
           Case{Age, Files, "date,type,folders,files,age,size"},
           Case{Size, Date, "age,size,date,type,folders,files"},
           Case{Type, Type, "age,date,type,folders,files,size"},
           Case{Drive, Date, "age,date,type,folders,files,size"},  // not in the order
       }) {
    ColumnSet set = default_column_set(false);
    move_column(set, c.kind, c.target);
    EXPECT_EQ(column_set_text(set), c.written);
  }
  ColumnSet moved = default_column_set(false);
  move_column(moved, ColumnKind::Age, ColumnKind::Size);
  EXPECT_FALSE(is_default_column_set(moved));
}

TEST(ColumnSet, NeighboursAndTheLastVisibleColumnSkipHiddenKinds) {
  using enum ColumnKind;
  const ColumnSet set = parse_column_set("age,-date,type,-folders,-files,-size", false);
  // Six bits are set for the six kinds in the order; hidden kinds count as well.
  EXPECT_EQ(order_kinds_mask(set), 0b1011111);
  EXPECT_EQ(neighbour_visible_column(set, Age, true), Type);
  EXPECT_EQ(neighbour_visible_column(set, Type, false), Age);
  EXPECT_EQ(neighbour_visible_column(set, Type, true), std::nullopt);
  EXPECT_EQ(neighbour_visible_column(set, Age, false), std::nullopt);
  EXPECT_EQ(neighbour_visible_column(set, Date, true), std::nullopt);  // hidden itself
  EXPECT_FALSE(is_last_visible_column(set, Age));

  const ColumnSet one = parse_column_set("-age,-date,type,-folders,-files,-size", false);
  EXPECT_TRUE(is_last_visible_column(one, Type));
  EXPECT_FALSE(is_last_visible_column(one, Age));  // already hidden: Type stays
}

TEST(ColumnsBook, SettingAnEqualEntryChangesNothing) {
  ColumnsBook book = default_columns_book();
  // The return value tells whether the entry really changed.
  EXPECT_FALSE(book_set_entry(book, kThisPcColumns, default_column_set(true)));
  EXPECT_TRUE(book_set_entry(book, kThisPcColumns, parse_column_set("size", true)));
  EXPECT_EQ(column_set_text(book.entries[kThisPcColumns]), "size,date,type,folders,files");
  EXPECT_TRUE(is_default_column_set(book.entries[kFolderColumns]));
}

}  // namespace
}  // namespace quorin::store
