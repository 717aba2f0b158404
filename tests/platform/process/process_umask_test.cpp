#include "platform/process/process_umask.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

TEST(ProcessUmask, ReadsTheMaskWithoutChangingIt) {
  const mode_t previous = ::umask(027);
  EXPECT_EQ(process_umask(), 027u);
  EXPECT_EQ(process_umask(), 027u);  // reading left it as it was
  EXPECT_EQ(::umask(previous), 027u);
}

}  // namespace
}  // namespace quorin::platform
