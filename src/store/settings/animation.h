#pragma once

namespace quorin::store {

// One frame of an animated value: moves `value` toward `target` by
// frame_time (at most 0.033 s) / unit_duration without passing it; while
// animations are off it jumps. Snaps to the target within epsilon. Returns
// whether the value is still moving (the caller keeps requesting frames).
bool animate_towards(float& value, float target, float frame_time, float unit_duration, float epsilon);

}  // namespace quorin::store
