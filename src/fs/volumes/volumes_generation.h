#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"

namespace quorin::fs {

// A counter that moves whenever the set of mounted volumes changes, cheap
// enough to ask on every frame: the roots are hashed again at most every
// 0.9 s, and reading them costs only a poll of the mount table unless the
// kernel flagged a change.
class VolumesGeneration {
 public:
  using RootsSource = std::function<std::vector<std::string>()>;
  VolumesGeneration(RootsSource roots, const base::Clock& clock);

  std::uint64_t current();

 private:
  RootsSource roots_;
  const base::Clock& clock_;
  std::mutex mutex_;
  std::optional<base::SteadyTime> last_hash_time_;
  std::optional<std::uint64_t> last_hash_;
  std::uint64_t counter_ = 0;
};

// The hash of a set of roots: each root's bytes hashed on its own and the
// hashes summed, so their order does not count, then the sum and the count
// hashed together.
std::uint64_t hash_volume_roots(const std::vector<std::string>& roots);

// The process-wide counter over list_volume_roots.
std::uint64_t volumes_generation();

}  // namespace quorin::fs
