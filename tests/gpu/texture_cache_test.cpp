// Preview textures within their byte budget, and the cache-pressure notice.

#include <gtest/gtest.h>

#include "gpu/texture_cache.h"

namespace quorin::gpu {
namespace {

using Keys = std::vector<std::uint64_t>;

// Two 40 MiB textures last drawn in frames 10 and 12, under 64 MiB.
TextureCache two_textures(std::uint64_t now) {
  // A texture takes the current frame as its last use, so set_frame must come before each insert.
  // The second insert brings the total to 80 MiB, but texture 1 is then only two frames old and
  // stays.
  TextureCache cache(64 * kMiB);
  cache.set_frame(10);
  cache.insert(1, 40 * kMiB);
  cache.set_frame(12);
  cache.insert(2, 40 * kMiB);
  cache.set_frame(now);
  return cache;
}

TEST(TextureCache, EvictsTheLeastRecentlyDrawnOnlyOnceFourFramesOld) {
  struct Case {
    std::uint64_t now;
    Keys evicted;
    std::uint64_t total_mib;
  };
  // In frame 14 texture 1 is exactly four frames old and goes, leaving 40 MiB. In frame 13 it is
  // three frames old, so both stay although 80 MiB exceeds the budget.
  for (const Case& c : {Case{20, {1}, 40}, Case{14, {1}, 40}, Case{13, {}, 80}}) {
    TextureCache cache = two_textures(c.now);
    EXPECT_EQ(cache.evict(), c.evicted) << "frame " << c.now;
    EXPECT_EQ(cache.total(), c.total_mib * kMiB) << "frame " << c.now;
  }
}

TEST(TextureCache, KeepsTheLastTextureEvenOverBudget) {
  TextureCache cache(10);
  EXPECT_EQ(cache.evict(), Keys{});
  EXPECT_EQ(cache.insert(1, 100), Keys{});
  cache.set_frame(100);
  EXPECT_EQ(cache.evict(), Keys{});
  EXPECT_EQ(cache.total(), 100u);
}

TEST(TextureCache, ReplacingATextureCountsItsNewSizeAsUsedNow) {
  TextureCache cache = two_textures(20);
  cache.set_budget(1000 * kMiB);
  cache.insert(1, 10 * kMiB);
  // The old 40 MiB of texture 1 are taken off before the new 10 are added: 40 + 10 = 50.
  EXPECT_EQ(cache.total(), 50 * kMiB);
  // Lowering the budget evicts at once, but not what was just drawn.
  EXPECT_EQ(cache.set_budget(20 * kMiB), Keys{2});
  EXPECT_EQ(cache.total(), 10 * kMiB);
  EXPECT_EQ(cache.set_budget(20 * kMiB), Keys{}) << "an unchanged budget evicts nothing";
}

TEST(TextureCache, MarkingUseProtectsATexture) {
  TextureCache cache = two_textures(20);
  // Moves texture 1 to frame 20, which leaves texture 2, last used in frame 12, as the oldest.
  cache.mark_used(1);
  cache.mark_used(42);  // unknown: nothing
  EXPECT_EQ(cache.evict(), Keys{2});
}

TEST(CacheNotice, FiresAtNinetyPercentAndRearmsAtSeventyFive) {
  const std::uint64_t budget = 160 * kMiB;
  bool armed = true;
  std::vector<bool> fired;
  // The limits are 144 and 120 MiB. 144 fires and disarms, 150 and 130 stay quiet, 120 only
  // rearms, and 145 fires again. The caller carries the armed state from one check to the next.
  for (std::uint64_t used_mib : {144, 150, 130, 120, 145}) {
    const NoticeCheck c = cache_notice_check(armed, used_mib * kMiB, budget);
    fired.push_back(c.fire);
    armed = c.armed;
  }
  EXPECT_EQ(fired, (std::vector<bool>{true, false, false, false, true}));
  EXPECT_EQ(cache_notice_check(true, ~0ull, ~0ull), (NoticeCheck{true, false})) << "products saturate";
}

}  // namespace
}  // namespace quorin::gpu
