#pragma once

// Device memory for buffers and images, sub-allocated from one
// VkDeviceMemory block per size class and memory type (see SlabPool). Only
// allocations above the largest class get memory of their own.

#include <vulkan/vulkan.h>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <map>
#include <vector>

#include "gpu/slab_pool.h"
#include "gpu/types.h"

namespace quorin::gpu::vk {

// Linear (buffers) and optimal-tiling (images) resources keep apart, so the
// buffer-image granularity never matters.
enum class ResourceKind : std::uint8_t { Linear, Optimal };

struct Allocation {
  VkDeviceMemory memory = VK_NULL_HANDLE;
  VkDeviceSize offset = 0;
  std::byte* mapped = nullptr;  // host-visible memory stays mapped
  std::uint32_t pool = 0;
  SlabPool::Slot slot;
  bool dedicated = false;
};

class MemoryAllocator {
 public:
  MemoryAllocator(VkPhysicalDevice physical, VkDevice device);
  ~MemoryAllocator();
  MemoryAllocator(const MemoryAllocator&) = delete;
  MemoryAllocator& operator=(const MemoryAllocator&) = delete;

  // `preferred` flags are taken when some memory type has them, `required`
  // ones always.
  std::expected<Allocation, Error> allocate(const VkMemoryRequirements& needs, VkMemoryPropertyFlags required,
                                            VkMemoryPropertyFlags preferred, ResourceKind kind);
  void release(const Allocation& allocation);

  // VkDeviceMemory objects alive now.
  std::size_t block_count() const;

 private:
  struct Block {
    VkDeviceMemory memory = VK_NULL_HANDLE;
    std::byte* mapped = nullptr;
  };
  struct Pool {
    SlabPool slabs;
    std::vector<Block> blocks;  // by slab block number
    bool host_visible = false;
  };

  std::expected<std::uint32_t, Error> memory_type(std::uint32_t type_bits, VkMemoryPropertyFlags required,
                                                  VkMemoryPropertyFlags preferred) const;
  std::expected<Block, Error> allocate_block(std::uint32_t type, VkDeviceSize bytes, bool host_visible);

  VkDevice device_;
  VkPhysicalDeviceMemoryProperties properties_{};
  std::map<std::uint32_t, Pool> pools_;  // key: memory type × 2 + kind
  std::size_t dedicated_count_ = 0;
};

}  // namespace quorin::gpu::vk
