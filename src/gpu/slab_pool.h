#pragma once

// The bookkeeping of the GPU memory sub-allocator, apart from any GPU API:
// memory comes in large blocks, each block serves one size class (a power of
// two) and is cut into equal slots. So thousands of textures share a few
// blocks instead of taking one system allocation each.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorin::gpu {

class SlabPool {
 public:
  static constexpr std::uint64_t kMinClass = 256;
  static constexpr std::uint64_t kMaxClass = std::uint64_t{16} << 20;
  static constexpr std::uint64_t kMinBlock = std::uint64_t{4} << 20;

  // The class that holds `size` bytes at `alignment` (a power of two), or
  // none when it is above the largest class and needs memory of its own.
  static std::optional<std::uint64_t> class_for(std::uint64_t size, std::uint64_t alignment);
  // Bytes of one block of a class: at least four slots and 4 MiB.
  static std::uint64_t block_bytes(std::uint64_t class_size);

  struct Slot {
    std::size_t block = 0;
    std::uint32_t index = 0;
    std::uint64_t offset = 0;  // index × class size: aligned to the class
  };

  // A free slot of the class, or none when every block of it is full.
  std::optional<Slot> take(std::uint64_t class_size);
  // Registers a new block of the class; returns its number.
  std::size_t add_block(std::uint64_t class_size);
  // Returns the slot; true when its block is now wholly free and was removed
  // (its memory can go).
  bool give_back(const Slot& slot);

  std::size_t block_count() const;

 private:
  struct Block {
    std::uint64_t class_size = 0;  // 0: removed, number free for reuse
    std::uint32_t slot_count = 0;
    std::vector<std::uint32_t> free_slots;
  };
  std::vector<Block> blocks_;
};

}  // namespace quorin::gpu
