#include "fs/rows/unicode_lower.h"

#include <string>

#include <gtest/gtest.h>

namespace quorin::fs {
namespace {

TEST(UnicodeLower, AsciiLowersItsCapitalsAlone) {
  std::string all;
  std::string lowered;
  for (int c = 1; c < 0x80; ++c) {
    all.push_back(static_cast<char>(c));
    lowered.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
  }
  EXPECT_EQ(unicode_lower(all), lowered);
  EXPECT_EQ(unicode_lower(""), "");
}

// Anything beyond ASCII takes full lower-casing: letters with marks, a
// capital dotted I that becomes two characters, a final sigma.
TEST(UnicodeLower, OtherTextTakesFullLowerCasing) {
  const struct {
    std::string text;
    std::string lowered;
  } cases[] = {
      {"Ärger.TXT", "ärger.txt"},
      {"\xC4\xB0stanbul", "i\xCC\x87stanbul"},
      {"ΟΔΟΣ", "οδος"},
      {"文档 Report", "文档 report"},
  };
  for (const auto& c : cases) EXPECT_EQ(unicode_lower(c.text), c.lowered) << c.text;
}

}  // namespace
}  // namespace quorin::fs
