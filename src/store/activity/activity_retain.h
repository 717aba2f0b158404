#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace quorin::store {

// How much activity history is kept: level 0..3 gives a log capacity of 0,
// 50, 200 or 1000 entries (level 2 at start).
std::uint8_t activity_retain();
std::size_t activity_capacity();
// Clamps the level to 0..3 and stores it; when the capacity changed, the
// connected activity log is told so it can trim itself. Reports whether the
// level changed.
bool set_activity_retain(std::uint8_t level);

// The activity log registers here to learn of capacity changes; none
// connected means nothing to trim.
using ActivityCapacityListener = std::function<void(std::size_t capacity)>;
void set_activity_capacity_listener(ActivityCapacityListener listener);

}  // namespace quorin::store
