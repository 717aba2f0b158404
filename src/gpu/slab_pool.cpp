/*
 * Tracks which slots of the memory blocks are free. A request is mapped to its class by class_for
 * and served by take; when that finds nothing, add_block supplies fresh slots for another take. A
 * block's number is its position in blocks_, so emptied entries stay in place and slots of other
 * blocks keep valid numbers.
 */
#include "gpu/slab_pool.h"

#include <algorithm>
#include <bit>

namespace quorin::gpu {

std::optional<std::uint64_t> SlabPool::class_for(std::uint64_t size, std::uint64_t alignment) {
  // Slots start at multiples of their class, so covering the alignment also satisfies it: 300
  // bytes at alignment 1024 get class 1024.
  const std::uint64_t need = std::max({size, alignment, kMinClass});
  if (need > kMaxClass) return std::nullopt;
  return std::bit_ceil(need);
}

std::uint64_t SlabPool::block_bytes(std::uint64_t class_size) { return std::max(kMinBlock, class_size * 4); }

std::optional<SlabPool::Slot> SlabPool::take(std::uint64_t class_size) {
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    Block& block = blocks_[b];
    if (block.class_size != class_size || block.free_slots.empty()) continue;
    const std::uint32_t index = block.free_slots.back();
    block.free_slots.pop_back();
    return Slot{b, index, std::uint64_t{index} * class_size};
  }
  return std::nullopt;
}

std::size_t SlabPool::add_block(std::uint64_t class_size) {
  Block block;
  block.class_size = class_size;
  block.slot_count = static_cast<std::uint32_t>(block_bytes(class_size) / class_size);
  // Slots are handed out from the low end first.
  for (std::uint32_t i = block.slot_count; i > 0; --i) block.free_slots.push_back(i - 1);
  // Class size 0 marks a vacated entry, whose number is taken over before the list grows.
  auto reuse = std::ranges::find(blocks_, std::uint64_t{0}, &Block::class_size);
  if (reuse != blocks_.end()) {
    *reuse = std::move(block);
    return static_cast<std::size_t>(reuse - blocks_.begin());
  }
  blocks_.push_back(std::move(block));
  return blocks_.size() - 1;
}

bool SlabPool::give_back(const Slot& slot) {
  Block& block = blocks_.at(slot.block);
  block.free_slots.push_back(slot.index);
  // Only the count tells that a block is empty, so each slot must come back exactly once.
  if (block.free_slots.size() < block.slot_count) return false;
  block = Block{};
  return true;
}

std::size_t SlabPool::block_count() const {
  return static_cast<std::size_t>(std::ranges::count_if(blocks_, [](const Block& b) { return b.class_size != 0; }));
}

}  // namespace quorin::gpu
