#pragma once

#include <cstddef>

#include "ops/jobs/failure_reason.h"

namespace quorin::ops {

// Whether an extracted item `levels` deep below the destination (a
// top-level item is 1 deep) lies within the depth file jobs walk, so that
// removing the destination folder later reaches all of it: a file may lie
// kMaxTreeDepth deep, a folder one level less, because its own entries lie
// one deeper still.
constexpr bool within_job_depth(std::size_t levels, bool is_folder) {
  return levels + (is_folder ? 1 : 0) <= static_cast<std::size_t>(kMaxTreeDepth);
}

}  // namespace quorin::ops
