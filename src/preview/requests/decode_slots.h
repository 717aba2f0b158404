#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorin::preview {

// The process-wide bounds on decodes that run ahead of the user.

// Online processors this process may run on, read once; 4 when unknown.
unsigned available_parallelism();
// Prefetch decodes of pictures and PDF pages allowed at once: 2, 4 or 6 by
// cache level (4 at the custom level), no more than the processors, never
// below 2.
unsigned prefetch_limit(unsigned parallelism, std::uint8_t cache_level);
// Takes a slot by compare-and-swap while fewer than `limit` are taken.
bool try_take_prefetch_slot(unsigned limit);
void release_prefetch_slot();
unsigned prefetch_in_flight();

// At most this many prefetch decodes run at once for one plug-in.
inline constexpr unsigned kPluginLeaseLimit = 4;
bool try_take_plugin_lease(const std::string& plugin_id);
void release_plugin_lease(std::string_view plugin_id);
unsigned plugin_leases(std::string_view plugin_id);

}  // namespace quorin::preview
