#pragma once

#include <cstdint>

namespace quorin::fs {

// Tab ids and load generations come from this one process-wide counter: it
// starts at 1 and only grows, so no id equals a generation and none is 0.
std::uint64_t next_tab_serial();
// How far the counter has come: it changes whenever a tab is made.
std::uint64_t tab_serials_taken();

}  // namespace quorin::fs
