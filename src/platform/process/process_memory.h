#pragma once

#include <cstdint>
#include <optional>

namespace quorin::platform {

// The bytes of the running process that are resident in memory; none when
// the system does not say.
std::optional<std::uint64_t> resident_memory_bytes();

}  // namespace quorin::platform
