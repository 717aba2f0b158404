#pragma once

// Fingerprints (64-bit values that are already well mixed) with a number
// each, in one flat array with open addressing: a frame's damage looks up
// every quad once or twice, and a node per quad or a binary search per quad
// cost more than the lookups themselves.

#include <bit>
#include <cstdint>
#include <vector>

namespace quorin::gpu {

class FingerprintTable {
 public:
  // Room for `count` fingerprints at most.
  explicit FingerprintTable(std::size_t count)
      : mask_(std::bit_ceil(count * 2 + 2) - 1), keys_(mask_ + 1), values_(mask_ + 1), used_(mask_ + 1, 0) {}

  // The number under `key`, entered as `value` when the key is new.
  std::uint32_t& emplace(std::uint64_t key, std::uint32_t value) {
    std::size_t at = slot(key);
    if (!used_[at]) {
      used_[at] = 1;
      keys_[at] = key;
      values_[at] = value;
    }
    return values_[at];
  }

  std::uint32_t* find(std::uint64_t key) {
    const std::size_t at = slot(key);
    return used_[at] ? &values_[at] : nullptr;
  }
  const std::uint32_t* find(std::uint64_t key) const { return const_cast<FingerprintTable*>(this)->find(key); }
  bool contains(std::uint64_t key) const { return find(key) != nullptr; }

 private:
  // The key's slot, or the free one where it would go.
  std::size_t slot(std::uint64_t key) const {
    std::size_t at = static_cast<std::size_t>(key ^ (key >> 29)) & mask_;
    while (used_[at] && keys_[at] != key) at = (at + 1) & mask_;
    return at;
  }

  std::size_t mask_;
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> values_;
  std::vector<std::uint8_t> used_;
};

}  // namespace quorin::gpu
