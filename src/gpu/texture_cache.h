#pragma once

// The byte accounting of preview textures: each key's size and the frame it
// was last drawn in. Over budget, the least recently drawn textures go
// first; a texture drawn in the last four frames, and the last one left,
// never go.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorin::gpu {

inline constexpr std::uint64_t kMiB = 1024 * 1024;

class TextureCache {
 public:
  struct Entry {
    std::uint64_t last_used = 0;
    std::uint64_t bytes = 0;
  };

  explicit TextureCache(std::uint64_t budget) : budget_(budget) {}

  // Adds or replaces a key's texture of `bytes`, counted as used now, then
  // evicts; returns the evicted keys in eviction order.
  std::vector<std::uint64_t> insert(std::uint64_t key, std::uint64_t bytes);
  void mark_used(std::uint64_t key);
  void next_frame() { ++frame_; }
  std::vector<std::uint64_t> evict();
  // A different budget evicts at once; an unchanged one evicts nothing.
  std::vector<std::uint64_t> set_budget(std::uint64_t budget);

  bool contains(std::uint64_t key) const { return entries_.contains(key); }
  std::uint64_t total() const { return total_; }
  std::uint64_t budget() const { return budget_; }
  std::uint64_t frame() const { return frame_; }
  std::size_t size() const { return entries_.size(); }

  // The frame that entries used from now on are marked with (tests and the
  // frame's setup).
  void set_frame(std::uint64_t frame) { frame_ = frame; }

 private:
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t total_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t budget_;
};

// Whether the cache-pressure notice shows now, and the flag's next state:
// it fires once usage reaches 90 % and re-arms at 75 % or below.
struct NoticeCheck {
  bool fire = false;
  bool armed = false;
  bool operator==(const NoticeCheck&) const = default;
};
NoticeCheck cache_notice_check(bool armed, std::uint64_t used, std::uint64_t budget);

}  // namespace quorin::gpu
