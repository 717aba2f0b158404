#include "app/drag_out.h"

#include <gtest/gtest.h>

#include "platform/transfer/uri_list.h"

namespace quorin::app {
namespace {

// Escapes work byte by byte: 世 gives three, %E4%B8%96, and bytes that are not valid UTF-8 are kept
// as %FF%FE.
TEST(DragOutUriListTest, EveryByteThatCouldBreakTheListIsPercentEncoded) {
  const std::pair<std::string, std::string> cases[] = {
      {"/home/u/a b.txt", "file:///home/u/a%20b.txt"},
      {"/home/u/100%.txt", "file:///home/u/100%25.txt"},
      {"/home/u/two\nlines", "file:///home/u/two%0Alines"},
      {"/home/u/cr\r.txt", "file:///home/u/cr%0D.txt"},
      {"/home/u/#tag?.txt", "file:///home/u/%23tag%3F.txt"},
      {"/home/u/\xFF\xFE.bin", "file:///home/u/%FF%FE.bin"},
      {"/home/u/世.txt", "file:///home/u/%E4%B8%96.txt"},
  };
  std::vector<std::string> paths;
  std::string expected;
  for (const auto& [path, uri] : cases) {
    EXPECT_EQ(drag_out_uri_list({path}), uri + "\r\n") << path;
    paths.push_back(path);
    expected += uri + "\r\n";
  }
  const std::string list = drag_out_uri_list(paths);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(platform::parse_uri_list(list).size(), std::size(cases)) << "one line per path, whatever the names hold";
}

}  // namespace
}  // namespace quorin::app
