#include "ui/overlays/palette/catalogue/section_rows.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

PaletteEntry entry(std::uint8_t kind, std::uint8_t section) {
  PaletteEntry e;
  e.kind = kind;
  e.section = section;
  return e;
}

TEST(SectionRows, TheRowsOfASectionWithoutItsHeader) {
  // Section 0 with two rows, section 3 with three (one of them listed
  // before its header), section 5 with a header only.
  const std::vector<PaletteEntry> entries{entry(0, 0), entry(1, 0), entry(7, 0), entry(2, 3), entry(0, 3),
                                          entry(3, 3), entry(4, 3), entry(0, 5)};
  EXPECT_EQ(section_rows(entries, 0), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(section_rows(entries, 3), (std::vector<std::size_t>{3, 5, 6}));
  EXPECT_TRUE(section_rows(entries, 5).empty());
  EXPECT_TRUE(section_rows(entries, 9).empty());
  EXPECT_TRUE(section_rows({}, 0).empty());
}

}  // namespace
}  // namespace quorin::ui
