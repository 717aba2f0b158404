#include "file_clipboard/file_url.h"

#include <gtest/gtest.h>

namespace quorin::file_clipboard {
namespace {

TEST(FileUrl, PathFromUrl) {
  struct Case {
    std::string_view url;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"file:///a/b", "/a/b"},
      {"file://localhost/a/b", "/a/b"},
      {"file:///a%20b", "/a b"},
      {"file:///%e4%B8%AD", "/\xE4\xB8\xAD"},
      {"file:///100%zz", "/100%zz"},  // no hexadecimal digits: kept
      {"file:///x%4", "/x%4"},        // "%" among the last two characters
      {"file:///x%", "/x%"},
      {"file:///bad%FF", "/bad\xEF\xBF\xBD"},  // invalid UTF-8 replaced
      {"file://nohost", std::nullopt},
      {"http://host/a", std::nullopt},
      {"/a/b", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(path_from_file_url(c.url), c.path) << c.url;
}

TEST(FileUrl, WrittenUrlsReadBackAsTheSamePath) {
  for (const std::string path : {"/plain/name.txt", "/with space/100% #1?", "/中文/ünï", "/a+b=c;d@e:f"}) {
    const std::string url = file_url_from_path(path);
    EXPECT_TRUE(url.starts_with("file:///")) << url;
    // Nothing in it that a URI reader would take for a separator.
    EXPECT_EQ(url.find_first_of(" #?"), std::string::npos) << url;
    EXPECT_EQ(path_from_file_url(url), path) << url;
  }
  EXPECT_EQ(file_url_from_path("/a b/100%"), "file:///a%20b/100%25");
}

}  // namespace
}  // namespace quorin::file_clipboard
