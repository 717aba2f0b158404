/*
 * Checks `cell_width` one code point at a time against a table of expected 0, 1 or 2 cells.
 */
#include "base/cell_width.h"

#include <gtest/gtest.h>

namespace quorin::base {
namespace {

TEST(CellWidth, WideCombiningAndPlain) {
  struct Row {
    char32_t c;
    int cells;
  };
  for (auto [c, cells] : {Row{U'\u3000', 2}, Row{U'\u0301', 0}, Row{U'\u00E9', 1}, Row{U'中', 2}, Row{U'a', 1},
                          Row{U'\0', 0}, Row{U'\uFE0F', 0}, Row{U'\U0001F600', 2}, Row{U'\U0001F680', 1},
                          Row{U'\uFF61', 1}, Row{U'\U0002A6D6', 2}}) {
    // The cast makes a failure print the code point as a plain number.
    EXPECT_EQ(cell_width(c), cells) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace quorin::base
