/*
 * Keeps at most one request for the whole process: storing replaces an untaken one.
 */
#include "ops/retry_slot.h"

#include <mutex>
#include <utility>

namespace quorin::ops {
namespace {

struct Slot {
  std::mutex mutex;
  std::optional<RetryRequest> request;
};

Slot& slot() {
  static Slot value;
  return value;
}

}  // namespace

void store_retry_request(RetryRequest request) {
  std::lock_guard lock(slot().mutex);
  slot().request = std::move(request);
}

std::optional<RetryRequest> take_retry_request() {
  std::lock_guard lock(slot().mutex);
  // Emptied under the same lock, so two takers never get one request.
  return std::exchange(slot().request, std::nullopt);
}

}  // namespace quorin::ops
