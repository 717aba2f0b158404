/*
 * Tests the bookkeeping that divides memory blocks into equal slots, one size class per block. A
 * size and alignment map to a class, take hands out a free slot of that class, and give_back
 * returns it and reports whether the block went away. When take finds nothing, the caller adds a
 * block with add_block and asks again.
 */
#include "gpu/slab_pool.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorin::gpu {
namespace {

TEST(SlabPool, SizeClassesAreAlignedPowersOfTwoUpToTheLargest) {
  struct Case {
    std::uint64_t size, alignment;
    std::optional<std::uint64_t> cls;
  };
  // The class is the smallest power of two, from 256 up, that covers both the size and the
  // alignment: 257 needs 512.
  for (const Case& c : std::vector<Case>{
           {1, 1, 256},
           {256, 4, 256},
           {257, 4, 512},
           {100, 4096, 4096},  // the alignment decides
           {65536, 16, 65536},
           {SlabPool::kMaxClass, 256, SlabPool::kMaxClass},
           {SlabPool::kMaxClass + 1, 256, std::nullopt},  // memory of its own
       }) {
    EXPECT_EQ(SlabPool::class_for(c.size, c.alignment), c.cls) << c.size << " @ " << c.alignment;
  }
  EXPECT_EQ(SlabPool::block_bytes(256), SlabPool::kMinBlock);
  EXPECT_EQ(SlabPool::block_bytes(SlabPool::kMaxClass), 4 * SlabPool::kMaxClass);
}

TEST(SlabPool, ManyAllocationsOfOneClassShareABlockUntilItIsFull) {
  SlabPool pool;
  constexpr std::uint64_t cls = 16384;
  const std::uint64_t per_block = SlabPool::block_bytes(cls) / cls;
  EXPECT_FALSE(pool.take(cls));
  pool.add_block(cls);
  std::vector<SlabPool::Slot> slots;
  for (std::uint64_t i = 0; i < per_block; ++i) {
    auto s = pool.take(cls);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->block, 0u);
    // Offsets that are multiples of the class keep every slot aligned to the class size.
    EXPECT_EQ(s->offset % cls, 0u);
    slots.push_back(*s);
  }
  EXPECT_FALSE(pool.take(cls)) << "a full block gives nothing more";
  EXPECT_FALSE(pool.take(cls * 2)) << "blocks serve one class only";
  EXPECT_EQ(pool.block_count(), 1u);

  EXPECT_FALSE(pool.give_back(slots[3]));
  auto again = pool.take(cls);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->offset, slots[3].offset) << "a freed slot is reused";
  // Keeps the list current, so that the loop below returns each slot exactly once.
  slots[3] = *again;

  for (std::size_t i = 0; i + 1 < slots.size(); ++i) EXPECT_FALSE(pool.give_back(slots[i]));
  EXPECT_TRUE(pool.give_back(slots.back())) << "the last slot back frees the block";
  EXPECT_EQ(pool.block_count(), 0u);
}

}  // namespace
}  // namespace quorin::gpu
