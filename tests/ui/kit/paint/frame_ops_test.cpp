/*
 * Checks the spreadsheet names of zero-based cells: column letters have no zero digit, so Z (25)
 * is followed by AA (26).
 */
#include <gtest/gtest.h>

#include "ui/views/preview/cell_reference.h"

namespace quorin::ui {
namespace {

TEST(FrameOps, CellReferences) {
  const struct {
    std::uint64_t row;
    std::uint64_t column;
    const char* name;
  } cases[] = {{0, 0, "A1"}, {0, 25, "Z1"}, {0, 26, "AA1"}, {0, 27, "AB1"}, {9, 701, "ZZ10"}, {0, 702, "AAA1"}};
  for (const auto& c : cases) EXPECT_EQ(cell_reference(c.row, c.column), c.name) << c.column;
}

}  // namespace
}  // namespace quorin::ui
