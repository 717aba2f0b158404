#include "fs/archives/sanitize_entry_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorin::fs {
namespace {

using namespace std::string_literals;

struct Case {
  std::string text;
  std::optional<std::string> expected;  // none: refused
};

TEST(SanitizeEntryPath, AcceptsOrRefusesAsWhole) {
  const Case cases[] = {
      // empty and "." components are dropped
      {"a//./b/", "a/b"},
      {"./x", "x"},
      {"", std::nullopt},
      {"/", std::nullopt},
      {".", std::nullopt},
      {"././", std::nullopt},
      // ".." refuses the whole text, never reduced
      {"a/../b", std::nullopt},
      {"..", std::nullopt},
      {"../x", std::nullopt},
      {"a/b/..", std::nullopt},
      {"...", std::nullopt},  // ends with a dot
      // reserved device names, by the part before the first dot, any case
      {"con", std::nullopt},
      {"Con.txt", std::nullopt},
      {"lpt9.tar.gz", std::nullopt},
      {"aux.c", std::nullopt},
      {"folder/aux.c", std::nullopt},
      {"NUL", std::nullopt},
      {"console", "console"},
      {"com10", "com10"},
      {"CON_1", "CON_1"},
      // trailing dot or space, forbidden characters
      {"name.", std::nullopt},
      {"dir /x", std::nullopt},
      {"name.txt", "name.txt"},
      {"a:b", std::nullopt},
      {"a\tb", std::nullopt},
      {"a\x7f", std::nullopt},
      {"say\"hi\"", std::nullopt},
      {"a\\..\\b", std::nullopt},
      {"what?", std::nullopt},
      {"x|y", std::nullopt},
      {"d/<e>", std::nullopt},
      {"st*r", std::nullopt},
      // a leading "/" never makes the result absolute
      {"/etc/passwd", "etc/passwd"},
      {"//x/./y", "x/y"},
      // bytes at or above 0x80 (UTF-8) pass
      {"caf\xc3\xa9/\xe6\x96\x87.txt", "caf\xc3\xa9/\xe6\x96\x87.txt"},
  };
  for (const auto& c : cases) {
    const auto got = sanitize_entry_path(c.text);
    if (!c.expected) {
      EXPECT_FALSE(got.has_value()) << "text: " << c.text << " gave " << got->string();
      continue;
    }
    ASSERT_TRUE(got.has_value()) << "text: " << c.text;
    EXPECT_EQ(got->string(), *c.expected) << "text: " << c.text;
    EXPECT_TRUE(got->is_relative());
  }
}

// Control bytes a member name may carry, including the one that ends a C
// string and the one that marks this program's virtual locations, are
// refused instead of cutting or steering the path.
TEST(SanitizeEntryPath, RefusesControlBytesAnywhere) {
  for (const char c : {'\0', '\x01', '\x02', '\x1f', '\n'}) {
    for (const std::string& text : {"a"s + c, c + "b"s, "dir/x"s + c + "y/z"s}) {
      EXPECT_FALSE(sanitize_entry_path(text).has_value()) << "byte " << int(c) << " in a text of " << text.size() << " bytes";
    }
  }
}

// Whatever a member says, the result joined to a destination stays inside it.
TEST(SanitizeEntryPath, NeverLeavesTheDestination) {
  const std::filesystem::path dest = "/dest/folder";
  for (const std::string text : {"/etc/passwd", "../../x", "a/../../b", "./../x", "/..", "a/./../..", "a/b/c"}) {
    const auto got = sanitize_entry_path(text);
    if (!got) continue;
    const auto joined = (dest / *got).lexically_normal();
    const auto rel = joined.lexically_relative(dest);
    EXPECT_FALSE(rel.empty()) << text;
    EXPECT_NE(*rel.begin(), "..") << text;
  }
}

}  // namespace
}  // namespace quorin::fs
