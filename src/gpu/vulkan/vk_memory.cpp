/*
 * Hands out device memory for buffers and images, mostly as slots cut from larger blocks. A
 * request picks a memory type, then a size class; a request with no class gets a block of its own.
 * SlabPool does the bookkeeping of slots and block numbers, while this code holds the matching
 * VkDeviceMemory in `blocks` under the same numbers, so the two must change together. Host-visible
 * blocks are mapped once and stay mapped.
 */
#include "gpu/vulkan/vk_memory.h"

#include "gpu/vulkan/vk_util.h"

namespace quorin::gpu::vk {

MemoryAllocator::MemoryAllocator(VkPhysicalDevice physical, VkDevice device) : device_(device) {
  vkGetPhysicalDeviceMemoryProperties(physical, &properties_);
}

// Frees the pooled blocks only. Dedicated memory isn't listed in `pools_`, so its owners must
// release it before this.
MemoryAllocator::~MemoryAllocator() {
  for (auto& [key, pool] : pools_) {
    for (Block& block : pool.blocks) {
      if (block.memory != VK_NULL_HANDLE) vkFreeMemory(device_, block.memory, nullptr);
    }
  }
}

std::expected<std::uint32_t, Error> MemoryAllocator::memory_type(std::uint32_t type_bits,
                                                                 VkMemoryPropertyFlags required,
                                                                 VkMemoryPropertyFlags preferred) const {
  // The first round wants all flags, the second just the required ones. A type that is merely
  // adequate therefore can't win over a later one that also has the preferred flags.
  for (const VkMemoryPropertyFlags want : {required | preferred, required}) {
    for (std::uint32_t i = 0; i < properties_.memoryTypeCount; ++i) {
      if ((type_bits & (1u << i)) && (properties_.memoryTypes[i].propertyFlags & want) == want) return i;
    }
  }
  return std::unexpected(Error{"no suitable GPU memory type"});
}

std::expected<MemoryAllocator::Block, Error> MemoryAllocator::allocate_block(std::uint32_t type,
                                                                             VkDeviceSize bytes,
                                                                             bool host_visible) {
  auto info = vk_struct<VkMemoryAllocateInfo>(VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO);
  info.allocationSize = bytes;
  info.memoryTypeIndex = type;
  Block block;
  if (VkResult r = vkAllocateMemory(device_, &info, nullptr, &block.memory); r != VK_SUCCESS) {
    return std::unexpected(error("vkAllocateMemory", r));
  }
  if (host_visible) {
    void* data = nullptr;
    if (VkResult r = vkMapMemory(device_, block.memory, 0, VK_WHOLE_SIZE, 0, &data); r != VK_SUCCESS) {
      // The block has no owner yet, so a failed mapping must free it here.
      vkFreeMemory(device_, block.memory, nullptr);
      return std::unexpected(error("vkMapMemory", r));
    }
    block.mapped = static_cast<std::byte*>(data);
  }
  return block;
}

std::expected<Allocation, Error> MemoryAllocator::allocate(const VkMemoryRequirements& needs,
                                                           VkMemoryPropertyFlags required,
                                                           VkMemoryPropertyFlags preferred, ResourceKind kind) {
  auto type = memory_type(needs.memoryTypeBits, required, preferred);
  if (!type) return std::unexpected(type.error());
  const bool host_visible =
      (properties_.memoryTypes[*type].propertyFlags & VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT) != 0;
  // Memory type 3 gives key 6 for linear and 7 for optimal resources, so the two kinds never share
  // a block.
  const std::uint32_t key = *type * 2 + (kind == ResourceKind::Optimal ? 1 : 0);

  const auto class_size = SlabPool::class_for(needs.size, needs.alignment);
  if (!class_size) {
    auto block = allocate_block(*type, needs.size, host_visible);
    if (!block) return std::unexpected(block.error());
    ++dedicated_count_;
    Allocation a;
    a.memory = block->memory;
    a.mapped = block->mapped;
    a.pool = key;
    a.dedicated = true;
    return a;
  }

  Pool& pool = pools_[key];
  pool.host_visible = host_visible;
  auto slot = pool.slabs.take(*class_size);
  if (!slot) {
    auto block = allocate_block(*type, SlabPool::block_bytes(*class_size), host_visible);
    if (!block) return std::unexpected(block.error());
    // The slab pool learns of the block only after Vulkan has granted it, so a failed allocation
    // leaves the bookkeeping unchanged.
    const std::size_t number = pool.slabs.add_block(*class_size);
    if (pool.blocks.size() <= number) pool.blocks.resize(number + 1);
    pool.blocks[number] = *block;
    slot = pool.slabs.take(*class_size);
  }
  const Block& block = pool.blocks[slot->block];
  Allocation a;
  a.memory = block.memory;
  a.offset = slot->offset;
  // The block's mapping starts at its first byte, so the slot's offset is added; unmapped memory
  // stays null.
  a.mapped = block.mapped ? block.mapped + slot->offset : nullptr;
  a.pool = key;
  a.slot = *slot;
  return a;
}

// An empty allocation is ignored. The caller's copy isn't cleared, so each allocation must be
// released just once.
void MemoryAllocator::release(const Allocation& a) {
  if (a.memory == VK_NULL_HANDLE) return;
  if (a.dedicated) {
    vkFreeMemory(device_, a.memory, nullptr);
    --dedicated_count_;
    return;
  }
  Pool& pool = pools_.at(a.pool);
  if (pool.slabs.give_back(a.slot)) {
    vkFreeMemory(device_, pool.blocks[a.slot.block].memory, nullptr);
    // Emptying the entry keeps the number in place for the slab pool and stops the destructor from
    // freeing the memory again.
    pool.blocks[a.slot.block] = Block{};
  }
}

std::size_t MemoryAllocator::block_count() const {
  std::size_t n = dedicated_count_;
  for (const auto& [key, pool] : pools_) n += pool.slabs.block_count();
  return n;
}

}  // namespace quorin::gpu::vk
