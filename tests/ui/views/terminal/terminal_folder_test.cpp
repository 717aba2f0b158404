#include "ui/views/terminal/terminal_folder.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "term/terminal_handlers.h"

namespace quorin::ui {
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
  quorin::testing::TempDir dir;
  dir.mkdir("f");
  dir.write("file", "x");
  EXPECT_TRUE(is_existing_folder((dir.path() / "f").string()));
  EXPECT_FALSE(is_existing_folder((dir.path() / "file").string()));
  EXPECT_FALSE(is_existing_folder((dir.path() / "gone").string()));
  EXPECT_FALSE(is_existing_folder("."));
  EXPECT_FALSE(is_existing_folder(""));
}

}  // namespace
}  // namespace quorin::ui

namespace quorin::ui {
namespace {

TEST(TerminalCurrentFolder, ReportedFolderThenCursorLineThenStartFolder) {
  quorin::testing::TempDir dir;
  const std::string start = dir.mkdir("start").string();
  const std::string named = dir.mkdir("named").string();
  const std::string reported = dir.mkdir("reported").string();
  Tab tab;
  tab.terminal = std::make_unique<TerminalSession>(new_terminal_session(ShellProfile{}, start));
  EXPECT_EQ(terminal_current_folder(tab), start);
  term::VtParser parser;
  term::feed_terminal(tab.terminal->grid, parser, "$ cd " + named, "");
  EXPECT_EQ(terminal_current_folder(tab), named);
  term::feed_terminal(tab.terminal->grid, parser, "\x1b]7;file://" + reported + "\x07", "");
  EXPECT_EQ(terminal_current_folder(tab), reported);
  // A reported folder that does not exist is passed over.
  term::feed_terminal(tab.terminal->grid, parser, "\x1b]7;file:///no/such/folder\x07", "");
  EXPECT_EQ(terminal_current_folder(tab), named);
}

}  // namespace
}  // namespace quorin::ui
