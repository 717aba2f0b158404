/*
 * Gathers notices in one process-wide queue, guarded by a mutex, until a caller takes them all.
 */
#include "ops/jobs/activity_notice.h"

#include <mutex>
#include <utility>

namespace quorin::ops {
namespace {

struct NoticeQueue {
  std::mutex mutex;
  std::vector<ActivityNotice> notices;
};

NoticeQueue& notice_queue() {
  static NoticeQueue value;
  return value;
}

}  // namespace

void push_activity_notice(ActivityNotice notice) {
  NoticeQueue& queue = notice_queue();
  std::lock_guard lock(queue.mutex);
  queue.notices.push_back(std::move(notice));
}

std::vector<ActivityNotice> take_activity_notices() {
  NoticeQueue& queue = notice_queue();
  std::lock_guard lock(queue.mutex);
  // Swapping under the lock means a notice pushed at the same time lands in this batch or the
  // next.
  return std::exchange(queue.notices, {});
}

}  // namespace quorin::ops
