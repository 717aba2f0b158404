#pragma once

#include <cstddef>

namespace quorin::platform {

// The application icon as PNG bytes, generated into the build.
extern const unsigned char kAppIconPng[];
extern const std::size_t kAppIconPngSize;

}  // namespace quorin::platform
