/*
 * Holds at most one pending deadline per RedrawRetry and lengthens the wait each time a new one is
 * set.
 */
#include "gpu/redraw_retry.h"

#include <algorithm>

namespace quorin::gpu {

void schedule_redraw_retry(RedrawRetry& retry, bool occluded, std::chrono::steady_clock::time_point now) {
  if (occluded) {
    retry.deadline.reset();
    return;
  }
  if (retry.deadline) return;
  retry.deadline = now + retry.interval;
  // From 16 the wait doubles to 256, then 512 is cut to 500.
  retry.interval = std::min(retry.interval * 2, kLongestRetry);
}

void reset_redraw_retry(RedrawRetry& retry) {
  retry.deadline.reset();
  retry.interval = kFirstRetry;
}

}  // namespace quorin::gpu
