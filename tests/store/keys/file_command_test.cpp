/*
 * Checks how a vim entry of the file view, a typed count and the visual state become a FileCommand
 * made of a command number, an argument and a signed count. A typed count of 0 means that none was
 * typed. The first test picks telling cases, including visual mode, and the second runs the full
 * table of entries against four counts outside visual mode. Expected numbers are written out by
 * hand, so a renumbered command shows up here.
 */
#include "store/keys/file_command.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::store {
namespace {

using E = FileVimEntry;

TEST(FileCommand, VimEntriesBecomeTheirCommands) {
  struct Case {
    E entry;
    std::uint32_t count;
    bool visual;
    FileCommand want;
  };
  // With no count a movement goes one step, so CursorDown gives 1. The sign carries the direction,
  // as CursorUp with 3 gives -3, and the size is capped, as 20000 gives -9999. JumpBottom with a
  // typed 1 becomes command 4 with count 1, so a typed 1 is not the same as no count.
  // TabCloseRight drops its 5, and VisualToggle picks 12 or 13 by the visual flag.
  const std::vector<Case> cases = {
      {E::CursorDown, 0, false, {.command = 0, .argument = 0, .count = 1}},
      {E::CursorUp, 3, false, {.command = 0, .argument = 0, .count = -3}},
      {E::HalfPageUp, 20000, false, {.command = 1, .argument = 0, .count = -9999}},
      {E::JumpTop, 0, false, {.command = 2, .argument = 0, .count = 0}},
      {E::JumpBottom, 1, false, {.command = 4, .argument = 0, .count = 1}},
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

// Every binding of the file view, with no count, counts 12 and 25, and one
// typed past the cap: the command, its argument and its signed value.
TEST(FileCommand, EveryBindingWithItsCounts) {
  // None leaves the count at 0, Plus and Minus give it a sign, and Jump changes the whole command
  // once a count has been typed.
  enum class Value : std::uint8_t { None, Plus, Minus, Jump };
  struct Row {
    std::uint8_t command, argument;
    Value value;
  };
  // A row belongs to the entry whose enum value equals its position, so the rows must keep the
  // enum's order. Leaving one out at the end would still compile, with the gap filled by zeros,
  // which reads as command 0 without a count.
  const Row rows[kFileVimEntryCount] = {
      {0, 0, Value::Plus},  {0, 0, Value::Minus}, {1, 0, Value::Plus},  {1, 0, Value::Minus}, {2, 0, Value::Jump},
      {3, 0, Value::Jump},  {5, 0, Value::None},  {6, 0, Value::None},  {7, 0, Value::None},  {8, 0, Value::None},
      {9, 0, Value::None},  {10, 0, Value::None}, {54, 0, Value::None}, {43, 0, Value::None}, {11, 0, Value::None},
      {12, 0, Value::None}, {14, 0, Value::None}, {15, 0, Value::None}, {16, 0, Value::None}, {17, 0, Value::None},
      {18, 0, Value::None}, {19, 0, Value::None}, {34, 0, Value::None}, {35, 0, Value::None}, {36, 0, Value::None},
      {38, 0, Value::None}, {37, 0, Value::None}, {44, 0, Value::None}, {44, 1, Value::None}, {44, 2, Value::None},
      {44, 3, Value::None}, {45, 0, Value::None}, {46, 0, Value::None}, {47, 0, Value::None}, {48, 0, Value::None},
      {49, 0, Value::None}, {50, 0, Value::Plus}, {50, 0, Value::Minus}, {51, 0, Value::None}, {32, 0, Value::None},
      {32, 1, Value::None}, {32, 2, Value::None}, {33, 0, Value::None}, {52, 0, Value::None}, {53, 0, Value::None},
      {20, 0, Value::None}, {21, 0, Value::None}, {22, 0, Value::None}, {22, 1, Value::None}, {22, 2, Value::None},
      {22, 3, Value::None}, {23, 0, Value::None}, {24, 0, Value::None}, {25, 0, Value::None}, {26, 0, Value::None},
      {27, 0, Value::None}, {28, 0, Value::None}, {29, 0, Value::None}, {30, 0, Value::None}, {31, 0, Value::None},
      {42, 0, Value::None}, {39, 0, Value::None}, {40, 0, Value::None}, {41, 0, Value::None}, {55, 0, Value::None},
      {55, 1, Value::None},
  };
  for (const std::uint32_t typed : {0U, 12U, 25U, 20000U}) {
    // No typed count makes one step, 12 and 25 pass unchanged, and 20000 becomes 9999.
    const std::int32_t n = typed == 0 ? 1 : static_cast<std::int32_t>(std::min(typed, 9999U));
    for (std::size_t i = 0; i < kFileVimEntryCount; ++i) {
      const Row& row = rows[i];
      FileCommand want{.command = row.command, .argument = row.argument, .count = 0};
      if (row.value == Value::Plus) want.count = n;
      if (row.value == Value::Minus) want.count = -n;
      // The test looks at typed because n is already 1 when nothing was typed. Row 4 stays command
      // 2 with count 0 for no count, but becomes command 4 with count 12 for a typed 12.
      if (row.value == Value::Jump && typed != 0) want = {.command = 4, .argument = 0, .count = n};
      EXPECT_EQ(file_view_vim_action(static_cast<E>(i), typed, false), want) << "binding " << i << " count " << typed;
    }
  }
}

}  // namespace
}  // namespace quorin::store
