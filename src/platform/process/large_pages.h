#pragma once

#include <cstddef>

namespace quorin::platform {

// Asks the system to back a large, freshly allocated and still untouched
// buffer with large pages where it can: filling it then takes a few
// hundred page faults instead of tens of thousands. Only the whole large
// pages inside the range are advised; nothing happens where the system
// does not support it or the buffer is small.
void advise_large_pages(void* start, std::size_t bytes);

}  // namespace quorin::platform
