/*
 * Checks how emoji_spans cuts a UTF-8 string into normal and emoji byte ranges. One table pairs
 * each text with its exact expected spans, and the loop reports a mismatch under the case's name.
 */
#include "text/emoji_spans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin::text {
namespace {

constexpr SpanFont N = SpanFont::normal;
constexpr SpanFont E = SpanFont::emoji;

struct Case {
  const char* name;
  std::string text;
  std::vector<TextSpan> spans;
};

TEST(EmojiSpan, SplitsTextIntoNormalAndEmojiSpans) {
  // Offsets count UTF-8 bytes: in the heart case "a" is 0-1, the heart and its selector take three
  // bytes each and give 1-7, and "b" ends at 8. Empty text still yields one empty normal span.
  const std::vector<Case> cases = {
      {"empty", "", {{0, 0, N}}},
      {"no selector", "plain.txt", {{0, 9, N}}},
      {"heart with selector between letters", "a\u2764\uFE0F" "b", {{0, 1, N}, {1, 7, E}, {7, 8, N}}},
      {"flag without selector", "x\U0001F1E9\U0001F1EA", {{0, 9, N}}},
      {"flag with selector", "x\U0001F1E9\U0001F1EA\uFE0F", {{0, 1, N}, {1, 12, E}}},
      {"keycap", "1\uFE0F\u20E3", {{0, 7, E}}},
      {"joined sequence", "\U0001F441\uFE0F\u200D\U0001F5E8\uFE0F!", {{0, 17, E}, {17, 18, N}}},
      {"joiner takes the next character whatever it is", "\u2764\uFE0F\u200Dz", {{0, 10, E}}},
      {"neighbouring emoji merge", "\u2764\uFE0F\u2764\uFE0F", {{0, 12, E}}},
      {"emoji without selector stays normal", "\U0001F600\u2764\uFE0F", {{0, 4, N}, {4, 10, E}}},
      {"skin tone extends the cluster", "\u270C\uFE0F\U0001F3FD.", {{0, 10, E}, {10, 11, N}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(emoji_spans(c.text), c.spans) << c.name;
  }
}

}  // namespace
}  // namespace quorin::text
