#pragma once

#include <cstdint>

namespace quorin::text {

// A face loaded by a FontContext; valid for the lifetime of that context.
using FaceId = std::uint32_t;

}  // namespace quorin::text
