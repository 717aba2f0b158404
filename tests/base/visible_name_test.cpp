/*
 * Checks that invisible and direction-changing characters in a name are replaced by readable code
 * marks while ordinary text stays as it is. One table drives three checks: the replacement, the
 * test for whether one is needed, and a second pass over the result.
 */
#include "base/visible_name.h"

#include <gtest/gtest.h>

namespace quorin::base {
namespace {

using namespace std::string_literals;

TEST(VisibleName, ControlsThatChangeHowANameReadsBecomeMarks) {
  // A mark is the code point in at least four upper-case hex digits between U+2039 and U+203A:
  // U+202E, which would make the text after it read right to left, becomes ‹U+202E›.
  const std::pair<std::string, std::string> table[] = {
      {"plain name.txt", "plain name.txt"},
      {"中文 مرحبا.txt", "中文 مرحبا.txt"},  // right-to-left letters are text, not controls
      {"rtl\u202Etxt.exe", "rtl\u2039U+202E\u203Atxt.exe"},
      {"\u202A\u202B\u202C\u202D", "\u2039U+202A\u203A\u2039U+202B\u203A\u2039U+202C\u203A\u2039U+202D\u203A"},
      {"a\u2066b\u2067c\u2068d\u2069", "a\u2039U+2066\u203Ab\u2039U+2067\u203Ac\u2039U+2068\u203Ad\u2039U+2069\u203A"},
      {"\u200E\u200F\u061C", "\u2039U+200E\u203A\u2039U+200F\u203A\u2039U+061C\u203A"},
      {"one\ntwo", "one\u2039U+000A\u203Atwo"},
      {"cr\rtab\tesc\x1B" "del\x7F", "cr\u2039U+000D\u203Atab\u2039U+0009\u203Aesc\u2039U+001B\u203Adel\u2039U+007F\u203A"},
      {"\x01", "\u2039U+0001\u203A"},
      {"nel\u0085csi\u009B", "nel\u2039U+0085\u203Acsi\u2039U+009B\u203A"},  // C1 controls
      {"\u00A0\u00E9", "\u00A0\u00E9"},                                       // the letters after C1 stay
      {"line\u2028para\u2029", "line\u2039U+2028\u203Apara\u2039U+2029\u203A"},
      {"bad\xFF\xC0" "bytes", "bad\xFF\xC0" "bytes"},  // malformed bytes are left for the shaper
      {"zw\u200Bsp.txt", "zw\u2039U+200B\u203Asp.txt"},
      {"soft\u00ADhy\u2060wj\uFEFF", "soft\u2039U+00AD\u203Ahy\u2039U+2060\u203Awj\u2039U+FEFF\u203A"},
      {"\U0001F468\u200D\U0001F469 \u0645\u200C\u06CC", "\U0001F468\u200D\U0001F469 \u0645\u200C\u06CC"},  // joiners stay
      {""s, ""s},
  };
  for (const auto& [in, out] : table) {
    EXPECT_EQ(visible_name(in), out) << ::testing::PrintToString(in);
    // `has_code_marks` looks at the raw name and must be true exactly when `visible_name` would
    // change it.
    EXPECT_EQ(has_code_marks(in), in != out) << ::testing::PrintToString(in);
    // Marks consist of ordinary characters, so a name that passes through twice is not marked
    // again.
    EXPECT_EQ(visible_name(out), out) << "shown twice, unchanged: " << ::testing::PrintToString(in);
  }
}

}  // namespace
}  // namespace quorin::base
