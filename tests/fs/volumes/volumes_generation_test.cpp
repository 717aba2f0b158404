#include "fs/volumes/volumes_generation.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quorin::fs {
namespace {

using namespace std::chrono_literals;

TEST(VolumesGeneration, MovesOnlyWhenTheSetOfRootsChangesAndAtMostEveryNineTenthsOfASecond) {
  base::FakeClock clock;
  std::vector<std::string> roots = {"/", "/media/u/A"};
  int reads = 0;
  VolumesGeneration generation(
      [&] {
        ++reads;
        return roots;
      },
      clock);
  EXPECT_EQ(generation.current(), 0u);  // the first hash only sets the baseline
  roots.push_back("/media/u/B");
  clock.advance(899'999'999ns);
  EXPECT_EQ(generation.current(), 0u);  // too soon: not read again
  EXPECT_EQ(reads, 1);
  clock.advance(1ns);
  EXPECT_EQ(generation.current(), 1u);

  struct Step {
    std::vector<std::string> roots;
    std::uint64_t expected;
  };
  const std::vector<Step> steps = {
      {{"/media/u/B", "/", "/media/u/A"}, 1},  // same set in another order
      {{"/", "/media/u/A"}, 2},               // one unmounted
      {{"/", "/media/u/A"}, 2},               // unchanged
      {{"/", "/media/u/A", "/media/u/A"}, 3},  // the count is part of the hash
  };
  for (const auto& step : steps) {
    roots = step.roots;
    clock.advance(900ms);
    EXPECT_EQ(generation.current(), step.expected);
  }
}

TEST(VolumesGeneration, HashesRootsByTheirBytes) {
  EXPECT_NE(hash_volume_roots({"/", "/media/u/a b"}), hash_volume_roots({"/", "/media/u/a\xff" "b"}));
  EXPECT_EQ(hash_volume_roots({"/", "/x"}), hash_volume_roots({"/x", "/"}));
}

}  // namespace
}  // namespace quorin::fs
