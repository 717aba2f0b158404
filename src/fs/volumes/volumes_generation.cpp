/*
 * Turns the list of volume roots into a counter that callers compare with the value they saw last.
 * Within the interval current() returns the counter untouched; after it, the roots are read and
 * hashed again and the hash compared with the stored one. One mutex guards the counter and both
 * stored values.
 */
#include "fs/volumes/volumes_generation.h"

#include <array>
#include <chrono>
#include <cstring>
#include <string_view>

#include "fs/locations/path_hash.h"
#include "fs/locations/volume_roots.h"

namespace quorin::fs {
namespace {

constexpr auto kRehashInterval = std::chrono::nanoseconds(900'000'000);

void put_u64_le(std::array<char, 16>& bytes, std::size_t at, std::uint64_t value) {
  // Low byte first, so the hash does not depend on the machine's byte order.
  for (std::size_t i = 0; i < 8; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::uint64_t hash_volume_roots(const std::vector<std::string>& roots) {
  std::uint64_t sum = 0;
  for (const auto& root : roots) sum += siphash13(root);  // wraps around
  std::array<char, 16> pair{};
  put_u64_le(pair, 0, sum);
  put_u64_le(pair, 8, roots.size());
  return siphash13(std::string_view(pair.data(), pair.size()));
}

VolumesGeneration::VolumesGeneration(RootsSource roots, const base::Clock& clock)
    : roots_(std::move(roots)), clock_(clock) {}

std::uint64_t VolumesGeneration::current() {
  std::lock_guard lock(mutex_);
  const auto now = clock_.now();
  if (last_hash_time_ && now - *last_hash_time_ < kRehashInterval) return counter_;
  last_hash_time_ = now;
  const std::uint64_t hash = hash_volume_roots(roots_());
  // The first hash has nothing to compare with and leaves the counter at 0.
  if (last_hash_ && *last_hash_ != hash) ++counter_;
  last_hash_ = hash;
  return counter_;
}

std::uint64_t volumes_generation() {
  static VolumesGeneration generation([] { return list_volume_roots(); }, base::system_clock());
  return generation.current();
}

}  // namespace quorin::fs
