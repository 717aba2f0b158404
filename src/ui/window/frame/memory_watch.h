#pragma once

#include <cstdint>

#include "ui/window/frame/frame_run.h"

namespace quorin::ui {

// What a cache holds and may hold, in bytes.
struct CacheUse {
  std::uint64_t used = 0;
  std::uint64_t budget = 0;
};

// One look at both caches' pressure: a cache whose notice is armed and that
// reached 90 % of its budget records a "mem_gpu" (preview textures) or
// "mem_text" (text previews) activity entry with the budget in MiB, and its
// flag is disarmed until usage falls to 75 % or below.
void check_cache_notices(const CacheUse& textures, bool& textures_armed, const CacheUse& text, bool& text_armed);

// The frame's memory step, once the previews are uploaded: the memory
// overlay follows the caches while it is switched on (cleared when off),
// and the cache-pressure notices are checked while they are switched on.
void window_watch_memory(FrameRun& run);

}  // namespace quorin::ui
