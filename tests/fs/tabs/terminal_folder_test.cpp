#include "fs/tabs/terminal_folder.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

TEST(FolderOnTerminalLine, ThePathIsFoundAndShortenedToAFolder) {
  const std::set<std::string, std::less<>> folders = {"/home/u/My Docs", "/srv", "C:\\Users", "\\\\host\\share", "/a"};
  const FolderTest is_folder = [&](std::string_view p) { return folders.contains(p); };
  struct Case {
    std::string line;
    std::optional<std::string> folder;
  };
  const std::vector<Case> cases = {
      {"u@box:/home/u/My Docs$   ", "/home/u/My Docs"},  // the prompt's end is cut off
      {"cd /srv/missing/deeper", "/srv"},
      {"ls /srv \t", "/srv"},
      {"PS C:\\Users> ", "C:\\Users"},       // a drive form goes before a later "/"
      {"xC:\\Users /srv", "/srv"},           // a drive letter must not follow a letter or digit
      {"\\\\host\\share\\x", "\\\\host\\share"},
      {"no path here", std::nullopt},
      {"/", std::nullopt},                    // one character is never tried
      {"/a?", "/a"},                          // "?" cannot be part of a path, so it is cut
      {"/a\x7f", "/a"},
      {"/a\xc2\x85", "/a"},                    // a C1 control character
      {"/a\xff", "/a"},                        // malformed UTF-8
      {"/a\xc3\xa9", "/a"},                    // a whole multi-byte character goes at once
  };
  for (const Case& c : cases) EXPECT_EQ(folder_on_terminal_line(c.line, is_folder), c.folder) << c.line;
}

TEST(FolderOnTerminalLine, PrintableNonAsciiPathsAreKept) {
  const FolderTest is_folder = [](std::string_view p) { return p == "/d\xc3\xa9j\xc3\xa0"; };
  EXPECT_EQ(folder_on_terminal_line("~ % cd /d\xc3\xa9j\xc3\xa0", is_folder), "/d\xc3\xa9j\xc3\xa0");
}

TEST(IsExistingFolder, OnlyAbsolutePathsOfFolders) {
  testing::TempDir dir;
  dir.mkdir("f");
  dir.write("file", "x");
  EXPECT_TRUE(is_existing_folder((dir.path() / "f").string()));
  EXPECT_FALSE(is_existing_folder((dir.path() / "file").string()));
  EXPECT_FALSE(is_existing_folder((dir.path() / "gone").string()));
  EXPECT_FALSE(is_existing_folder("."));
  EXPECT_FALSE(is_existing_folder(""));
}

}  // namespace
}  // namespace quorin::fs
