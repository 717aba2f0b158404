#include "store/tags/removed_tag.h"

#include <mutex>
#include <utility>

namespace quorin::store {

namespace {

struct RemovedTagSlot {
  std::mutex mutex;
  std::optional<RemovedTag> removed;
};

// Never destroyed: a worker may still reach it while the process exits.
RemovedTagSlot& removed_tag_slot() {
  static auto* s = new RemovedTagSlot;
  return *s;
}

}  // namespace

void remember_removed_tag_copy(RemovedTag removed) {
  RemovedTagSlot& s = removed_tag_slot();
  std::lock_guard lock(s.mutex);
  s.removed = std::move(removed);
}

std::optional<RemovedTag> take_removed_tag() {
  RemovedTagSlot& s = removed_tag_slot();
  std::lock_guard lock(s.mutex);
  return std::exchange(s.removed, std::nullopt);
}

}  // namespace quorin::store
