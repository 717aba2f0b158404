/*
 * Holds at most one created path between two callers: posting overwrites a path not yet taken,
 * taking empties the slot, both under the same mutex.
 */
#include "ops/created_item.h"

#include <mutex>
#include <utility>

namespace quorin::ops {
namespace {

struct Slot {
  std::mutex mutex;
  std::optional<std::string> path;
};

Slot& slot() {
  static Slot value;
  return value;
}

}  // namespace

void post_created_item(std::string path) {
  std::lock_guard lock(slot().mutex);
  slot().path = std::move(path);
}

std::optional<std::string> take_created_item() {
  std::lock_guard lock(slot().mutex);
  return std::exchange(slot().path, std::nullopt);
}

}  // namespace quorin::ops
