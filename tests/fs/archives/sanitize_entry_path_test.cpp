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
      // names other systems refuse are Linux names and pass as they are
      {"...", "..."},
      {"aux.c", "aux.c"},
      {"folder/CON.txt", "folder/CON.txt"},
      {"x:y.log", "x:y.log"},
      {"what?.txt", "what?.txt"},
      {"trail.", "trail."},
      {"dir /x ", "dir /x "},
      {"a<b>", "a<b>"},
      {"\"q\"", "\"q\""},
      {"st*r|p", "st*r|p"},
      // a backslash is part of a name, never a separator
      {"back\\slash", "back\\slash"},
      {"a\\..\\b", "a\\..\\b"},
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

// NUL would cut the name where the system reads it, so it refuses the
// text wherever it stands; every other control byte is a legal Linux name
// byte and stays.
TEST(SanitizeEntryPath, RefusesNulButKeepsOtherControlBytes) {
  for (const std::string& text : {"a\0"s, "\0b"s, "dir/x\0y/z"s}) {
    EXPECT_FALSE(sanitize_entry_path(text).has_value()) << "NUL in a text of " << text.size() << " bytes";
  }
  for (const char c : {'\x01', '\x02', '\x1f', '\n', '\t', '\x7f'}) {
    const std::string text = "dir/x"s + c + "y"s;
    const auto got = sanitize_entry_path(text);
    ASSERT_TRUE(got.has_value()) << "byte " << int(c);
    EXPECT_EQ(got->string(), text);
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
