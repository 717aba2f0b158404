#pragma once

#include <cstdint>
#include <span>

namespace quorin::gpu {

// Applies the text gamma to every coverage byte of a glyph mask
// (base::gamma_alpha): above 1 thins the antialiased edges, below 1
// thickens them.
void apply_coverage_gamma(std::span<std::uint8_t> mask, float gamma);

}  // namespace quorin::gpu
