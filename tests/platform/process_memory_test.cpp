/*
 * Checks that the reported resident memory is above zero and grows when the process touches more.
 */
#include "platform/process/process_memory.h"

#include <vector>

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

TEST(ProcessMemory, ResidentBytesGrowWithTouchedMemory) {
  const auto before = resident_memory_bytes();
  ASSERT_TRUE(before);
  EXPECT_GT(*before, 0U);
  std::vector<char> block(64U << 20, 1);  // touched, so resident
  const auto after = resident_memory_bytes();
  ASSERT_TRUE(after);
  // Asks for half of the 64 MiB, leaving room for pages released meanwhile.
  EXPECT_GE(*after, *before + (32U << 20)) << static_cast<int>(block.back());
}

}  // namespace
}  // namespace quorin::platform
