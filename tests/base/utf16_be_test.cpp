#include "base/utf16_be.h"

#include <string>

#include <gtest/gtest.h>

namespace quorin::base {
namespace {

TEST(DecodeUtf16Be, DecodesPairsAndReplacesBrokenSurrogates) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const std::string face = "\xF0\x9F\x98\x80";  // U+1F600
  const std::string bad = "\xEF\xBF\xBD";       // U+FFFD
  const Case cases[] = {
      {std::string("\x00\x41\x00\x42", 4), "AB"},
      {std::string("\x00\x41\x00", 3), "A"},  // an odd last byte is ignored
      {std::string("\x00", 1), ""},
      {std::string("\xD8\x3D\xDE\x00", 4), face},
      {std::string("\xD8\x3D\x00\x41", 4), bad + "A"},  // the plain unit after a lone high one still counts
      {std::string("\xDE\x00\xD8\x3D", 4), bad + bad},  // a reversed pair
      {std::string("\xD8\x3D", 2), bad},
      {std::string("\xD8\x3D\xD8\x3D\xDE\x00", 6), bad + face},
      {std::string("\x00\x00\x00\x41", 4), std::string("\0A", 2)},  // U+0000 is kept
      {std::string("\x00\xE9\x4E\x2D", 4), "\xC3\xA9\xE4\xB8\xAD"},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_utf16_be(c.bytes), c.text) << ::testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace quorin::base
