/*
 * Checks the two text forms in which lists of file addresses are exchanged: first reading text as
 * others write it, then feeding the formatters' own output back into the parsers.
 */
#include "platform/transfer/uri_list.h"

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

using Uris = std::vector<std::string>;

TEST(UriList, ParsesBothFormsOfOtherPrograms) {
  // CRLF and a bare LF both end a line, empty and # lines yield nothing, and an unescaped space
  // stays in its address.
  EXPECT_EQ(parse_uri_list("file:///a\r\n# a comment\r\n\r\nfile:///b c\n"), (Uris{"file:///a", "file:///b c"}));
  EXPECT_EQ(parse_uri_list("file:///only"), (Uris{"file:///only"}));
  EXPECT_EQ(parse_copied_files("cut\nfile:///a\nfile:///b\n"), (Uris{"file:///a", "file:///b"}));
  EXPECT_EQ(parse_copied_files("copy\r\nfile:///a"), (Uris{"file:///a"}));
  EXPECT_TRUE(parse_copied_files("file:///a\nfile:///b").empty()) << "no copy or cut line";
}

TEST(UriList, WrittenFormsReadBack) {
  const Uris uris{"file:///a", "file:///b%20c"};
  EXPECT_EQ(format_uri_list(uris), "file:///a\r\nfile:///b%20c\r\n");
  // No line break follows the last address here, while format_uri_list ends each one with CRLF.
  EXPECT_EQ(format_copied_files(uris, true), "cut\nfile:///a\nfile:///b%20c");
  EXPECT_EQ(parse_uri_list(format_uri_list(uris)), uris);
  EXPECT_EQ(parse_copied_files(format_copied_files(uris, false)), uris);
}

}  // namespace
}  // namespace quorin::platform
