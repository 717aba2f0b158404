/*
 * Decides which textures must go to keep their bytes within a budget. It holds just sizes and
 * frame numbers, so the caller has to act on the returned keys. Ages count from frame_, which must
 * advance for entries to become evictable.
 */
#include "gpu/texture_cache.h"

#include <limits>

namespace quorin::gpu {

namespace {

constexpr std::uint64_t kMinAge = 4;

std::uint64_t saturating_mul(std::uint64_t a, std::uint64_t b) {
  std::uint64_t out;
  return __builtin_mul_overflow(a, b, &out) ? std::numeric_limits<std::uint64_t>::max() : out;
}

}  // namespace

std::vector<std::uint64_t> TextureCache::insert(std::uint64_t key, std::uint64_t bytes) {
  auto [it, added] = entries_.try_emplace(key);
  // Takes the replaced texture's bytes off first, so a key is not counted twice.
  if (!added) total_ -= std::min(total_, it->second.bytes);
  it->second = Entry{frame_, bytes};
  total_ += bytes;
  return evict();
}

void TextureCache::mark_used(std::uint64_t key) {
  if (auto it = entries_.find(key); it != entries_.end()) it->second.last_used = frame_;
}

std::vector<std::uint64_t> TextureCache::evict() {
  std::vector<std::uint64_t> evicted;
  while (total_ > budget_ && entries_.size() >= 2) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      // At frame 10 an entry last used in frame 6 can go, one from frame 7 stays.
      if (frame_ - it->second.last_used < kMinAge) continue;
      if (oldest == entries_.end() || it->second.last_used < oldest->second.last_used) oldest = it;
    }
    // Everything left is too recent, so the total stays over budget for now.
    if (oldest == entries_.end()) break;
    total_ -= std::min(total_, oldest->second.bytes);
    evicted.push_back(oldest->first);
    entries_.erase(oldest);
  }
  return evicted;
}

std::vector<std::uint64_t> TextureCache::set_budget(std::uint64_t budget) {
  if (budget == budget_) return {};
  budget_ = budget;
  return evict();
}

NoticeCheck cache_notice_check(bool armed, std::uint64_t used, std::uint64_t budget) {
  // Cross-multiplying avoids fractions. With a budget of 100, 90 fires if armed, 80 leaves the
  // flag alone and 75 re-arms it.
  if (saturating_mul(used, 10) >= saturating_mul(budget, 9)) return {armed, false};
  return {false, armed || saturating_mul(used, 4) <= saturating_mul(budget, 3)};
}

}  // namespace quorin::gpu
