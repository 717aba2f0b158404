#pragma once

#include <cstdint>
#include <functional>

#include "fs/listing/child_loads.h"

namespace quorin::ui {

// Starts one sub-folder load of a tab, under the tab's load generation. A
// view that opens or expands a folder hands its request here; an empty
// starter leaves the request waiting in the tab for the frame to start.
using ChildLoadStarter = std::function<void(std::uint64_t generation, fs::ChildLoadRequest request)>;

}  // namespace quorin::ui
