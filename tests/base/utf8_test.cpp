/*
 * Checks how text that may not be valid UTF-8 is repaired, validated and cut. The repair and the
 * validity check share one table, so they cannot drift apart unnoticed.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace quorin::base {
namespace {

using namespace std::string_literals;

TEST(Utf8, LossyReplacesEachMaximalBadSubsequenceOnce) {
  const std::pair<std::string, std::string> table[] = {
      {"plain", "plain"},
      {"\xE4\xB8\xAD文", "\xE4\xB8\xAD文"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xE4\xB8" "x", "\xEF\xBF\xBD" "x"},          // truncated sequence: one replacement
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},      // overlong: each byte
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"\xF0\x9F\x98", "\xEF\xBF\xBD"},
  };
  for (const auto& [in, out] : table) {
    EXPECT_EQ(utf8_lossy(in), out) << ::testing::PrintToString(in);
    // Text is valid exactly when the repair leaves it unchanged.
    EXPECT_EQ(is_valid_utf8(in), in == out) << ::testing::PrintToString(in);
  }
}

TEST(Utf8, FloorToCharBoundaryNeverSplitsACharacter) {
  const std::string text = "a\xE4\xB8\xAD" "b";  // a, one three-byte character, b
  // The three-byte character fills offsets 1 to 3, so cuts at 2 and 3 fall back to 1, while 4 is
  // already a boundary. An index past the end, such as 99, becomes the length, 5.
  for (const auto& [index, expected] : {std::pair<std::size_t, std::size_t>{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 4},
                                        {5, 5}, {99, 5}}) {
    EXPECT_EQ(floor_to_char_boundary(text, index), expected) << index;
  }
  EXPECT_EQ(floor_to_char_boundary("", 3), 0u);
}

}  // namespace
}  // namespace quorin::base
