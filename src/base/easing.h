#pragma once

#include <algorithm>

namespace quorin::base {

// Eased progress: p² (3 − 2p) of p clamped to 0..1.
inline float smoothstep(float p) {
  const float t = std::clamp(p, 0.0F, 1.0F);
  return t * t * (3.0F - 2.0F * t);
}

}  // namespace quorin::base
