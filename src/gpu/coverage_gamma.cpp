/*
 * Builds the gamma curve as a 256-entry table on each call, so every mask byte costs one lookup.
 */
#include "gpu/coverage_gamma.h"

#include <array>
#include <cstdint>

#include "base/gamma_alpha.h"

namespace quorin::gpu {

void apply_coverage_gamma(std::span<std::uint8_t> mask, float gamma) {
  std::array<std::uint8_t, 256> table;
  for (int v = 0; v < 256; ++v) table[v] = base::gamma_alpha(static_cast<std::uint8_t>(v), gamma);
  for (std::uint8_t& v : mask) v = table[v];
}

}  // namespace quorin::gpu
