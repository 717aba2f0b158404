#include "file_clipboard/file_url.h"

#include <expected>
#include <string>

#include <gtest/gtest.h>

namespace quorin::file_clipboard {
namespace {

TEST(FileUrl, PathFromUrl) {
  struct Case {
    std::string_view url;
    std::expected<std::string, std::string> path;
  };
  const auto refused = [](const char* reason) { return std::unexpected(std::string(reason)); };
  const Case cases[] = {
      {"file:///a/b", "/a/b"},
      {"file://localhost/a/b", "/a/b"},
      {"file://box/a/b", "/a/b"},  // this machine by name
      {"file:/a/b", "/a/b"},
      {"file:///a%20b", "/a b"},
      {"file:///%e4%B8%AD", "/\xE4\xB8\xAD"},
      {"file:///100%zz", "/100%zz"},  // no hexadecimal digits: kept
      {"file:///x%4", "/x%4"},        // "%" among the last two characters
      {"file:///x%", "/x%"},
      {"file:///caf%E9.txt", "/caf\xE9.txt"},  // not UTF-8: the bytes as they are
      {"file:///a%00b", refused("holds a NUL byte")},
      {"file://other/a/b", refused("not a local file")},
      {"file://nohost", refused("not a file URL")},
      {"file:relative", refused("not a file URL")},
      {"http://host/a", refused("not a file URL")},
      {"smb://box/a", refused("not a file URL")},
      {"/a/b", refused("not a file URL")},
  };
  for (const Case& c : cases) EXPECT_EQ(path_from_file_url(c.url, "box"), c.path) << c.url;
}

TEST(FileUrl, WrittenUrlsReadBackAsTheSamePath) {
  for (const std::string path : {"/plain/name.txt", "/with space/100% #1?", "/中文/ünï", "/a+b=c;d@e:f", "/caf\xE9.txt"}) {
    const std::string url = file_url_from_path(path);
    EXPECT_TRUE(url.starts_with("file:///")) << url;
    // Nothing in it that a URI reader would take for a separator.
    EXPECT_EQ(url.find_first_of(" #?"), std::string::npos) << url;
    EXPECT_EQ(path_from_file_url(url, "box"), path) << url;
  }
  EXPECT_EQ(file_url_from_path("/a b/100%"), "file:///a%20b/100%25");
}

}  // namespace
}  // namespace quorin::file_clipboard
