/*
 * Checks that snapshot_file_lines trims lines, skips blank ones and comments, and cuts a line with
 * invalid UTF-8 down to its opening word or drops it.
 */
#include "store/session/snapshot_lines.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace quorin::store {
namespace {

using Lines = std::vector<std::string_view>;

TEST(SnapshotFileLines, ALineThatIsNotTextKeepsOnlyTheWordThatOpensSomething) {
  const std::string text =
      "# caf\xE9 comment\n"
      "  window 9\xFF" "0 700 0  \n"
      "layout Tw\xFFo\n"
      "focused \xFF\n"
      "S H 0.\xFF" "5\n"
      "L 0 2\n"
      "T list name asc mixed /tw\xFFo\n"
      "C /caf\xE9\n"
      "\tT list name asc mixed /ok \n"
      "\n"
      "locked";
  // The second argument names the opening word worth keeping: the damaged layout line vanishes
  // here and the damaged window line vanishes below.
  EXPECT_EQ(snapshot_file_lines(text, "window"),
            (Lines{"window", "S", "L 0 2", "T", "T list name asc mixed /ok", "locked"}));
  EXPECT_EQ(snapshot_file_lines(text, "layout"),
            (Lines{"layout", "S", "L 0 2", "T", "T list name asc mixed /ok", "locked"}));
}

}  // namespace
}  // namespace quorin::store
