#pragma once

#include <cstdint>

namespace quorin::base {

// Bends an alpha byte by an exponent: above 1 thins antialiased edges,
// below 1 thickens them. 0 and 255 stay, and so does every byte when the
// exponent is 1; otherwise round(255 × (alpha / 255)^exponent), halves away
// from zero, clamped to 0..255.
std::uint8_t gamma_alpha(std::uint8_t alpha, float exponent);

}  // namespace quorin::base
