#include "platform/window/x11_compose_cache.h"

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

// The user's own folder stands, no home means no folder, else the
// program's cache folder gets one of its own.
TEST(X11ComposeCache, NamesAFolderOnlyWhenTheUserNamedNoneAndACacheHomeExists) {
  EXPECT_EQ(compose_cache_folder(true, std::filesystem::path("/home/u/.cache")), std::nullopt);
  EXPECT_EQ(compose_cache_folder(false, std::nullopt), std::nullopt);
  EXPECT_EQ(compose_cache_folder(false, std::filesystem::path("/home/u/.cache")),
            std::filesystem::path("/home/u/.cache/quorin/compose"));
}

}  // namespace
}  // namespace quorin::platform
