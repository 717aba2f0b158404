#pragma once

#include <cstdint>
#include <span>

namespace quorin::gpu {

// Thickens (gamma < 1) or thins (gamma > 1) antialiased coverage: 0 and 255
// stay, every other byte becomes round(255 × (v / 255)^gamma).
std::uint8_t coverage_gamma(std::uint8_t value, float gamma);
void apply_coverage_gamma(std::span<std::uint8_t> mask, float gamma);

}  // namespace quorin::gpu
