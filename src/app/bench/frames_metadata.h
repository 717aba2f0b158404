#pragma once

#include <span>
#include <string>

#include "app/bench/frame_bench.h"
#include "base/clock.h"
#include "gpu/adapter_registry.h"

namespace quorin::app {

// The report's metadata: the wall time (left out before 1970), the adapter
// in use (left out when none was chosen) and its kind as the adapter list
// has it (left out when it is not listed).
FramesMetadata frames_metadata(const std::optional<std::string>& adapter, std::span<const gpu::AdapterEntry> listed,
                               base::WallTime now);
// The same for this process, now.
FramesMetadata frames_metadata();

}  // namespace quorin::app
