#include "store/keys/file_command.h"

#include <vector>

#include <gtest/gtest.h>

namespace quorin::store {
namespace {

using E = FileVimEntry;

TEST(FileCommand, PacksCommandArgumentAndSignedCount) {
  for (const FileCommand c : {FileCommand{.command = 50, .argument = 0, .count = -9999},
                              FileCommand{.command = 44, .argument = 3, .count = 0},
                              FileCommand{.command = 4, .argument = 0, .count = 9999}}) {
    EXPECT_EQ(unpack_file_command(pack_file_command(c)), c);
  }
  EXPECT_EQ(pack_file_command({.command = 1, .argument = 2, .count = -1}), 0xFFFFFFFF00000201ULL);
}

TEST(FileCommand, VimEntriesBecomeTheirCommands) {
  struct Case {
    E entry;
    std::uint32_t count;
    bool visual;
    FileCommand want;
  };
  const std::vector<Case> cases = {
      {E::CursorDown, 0, false, {.command = 0, .argument = 0, .count = 1}},
      {E::CursorUp, 3, false, {.command = 0, .argument = 0, .count = -3}},
      {E::HalfPageUp, 20000, false, {.command = 1, .argument = 0, .count = -9999}},
      {E::JumpTop, 0, false, {.command = 2, .argument = 0, .count = 0}},
      {E::JumpBottom, 1, false, {.command = 3, .argument = 0, .count = 0}},
      {E::JumpBottom, 7, false, {.command = 4, .argument = 0, .count = 7}},
      {E::VisualToggle, 0, false, {.command = 12, .argument = 0, .count = 0}},
      {E::VisualToggle, 0, true, {.command = 13, .argument = 0, .count = 0}},
      {E::FocusPaneUp, 0, false, {.command = 22, .argument = 2, .count = 0}},
      {E::TabCloseRight, 5, false, {.command = 31, .argument = 0, .count = 0}},
      {E::SortByModified, 0, false, {.command = 32, .argument = 2, .count = 0}},
      {E::ViewColumns, 0, false, {.command = 44, .argument = 2, .count = 0}},
      {E::ZoomOut, 2, false, {.command = 50, .argument = 0, .count = -2}},
      {E::MatchRegex, 0, true, {.command = 55, .argument = 1, .count = 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file_view_vim_action(c.entry, c.count, c.visual), c.want) << static_cast<int>(c.entry);
  }
}

}  // namespace
}  // namespace quorin::store
