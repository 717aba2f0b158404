#include <string>

#include <gtest/gtest.h>

#include "store/settings/column_set.h"

namespace quorin::store {
namespace {

TEST(ColumnSet, ParsesTheTextFormAndWritesItBack) {
  struct Case {
    std::string_view text;
    bool this_pc;
    std::string_view written;
  };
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

}  // namespace
}  // namespace quorin::store
