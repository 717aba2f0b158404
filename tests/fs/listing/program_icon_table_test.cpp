#include "fs/listing/program_icon_table.h"

#include <string>

#include <gtest/gtest.h>

namespace quorin::fs {
namespace {

TEST(ProgramIconTable, KeepsItsFirst256Icons) {
  ProgramIconTable table;
  for (int i = 0; i < 256; ++i) ASSERT_TRUE(program_icon_key("icon-" + std::to_string(i), table));
  // A known icon keeps its id; the 257th gets none; no icon gets no key.
  EXPECT_EQ(program_icon_key("icon-3", table), IconKey::with_id(IconKey::Kind::Application, 3));
  EXPECT_FALSE(program_icon_key("icon-256", table));
  EXPECT_FALSE(program_icon_key("", table));
  EXPECT_EQ(table.icon_of(255), "icon-255");
  EXPECT_FALSE(table.icon_of(256));
}

}  // namespace
}  // namespace quorin::fs
