/*
 * Holds at most one failed operation for a later retry, guarded by a mutex.
 */
#include "ops/jobs/retry_slot.h"

#include <mutex>
#include <utility>

namespace quorin::ops {
namespace {

struct RetrySlot {
  std::mutex mutex;
  std::optional<RetryRequest> request;
};

RetrySlot& retry_slot() {
  static RetrySlot value;
  return value;
}

}  // namespace

void store_retry_request(RetryRequest request) {
  std::lock_guard lock(retry_slot().mutex);
  retry_slot().request = std::move(request);
}

std::optional<RetryRequest> take_retry_request() {
  std::lock_guard lock(retry_slot().mutex);
  // The exchange empties the slot; moving out of the optional would leave it engaged with a
  // moved-from request, which a second take would return.
  return std::exchange(retry_slot().request, std::nullopt);
}

}  // namespace quorin::ops
