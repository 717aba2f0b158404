/*
 * Passes one path from the code that made an item to the next taker, through a process-wide slot
 * guarded by its mutex.
 */
#include "ops/items/created_item.h"

#include <mutex>
#include <utility>

namespace quorin::ops {
namespace {

struct CreatedItemSlot {
  std::mutex mutex;
  std::optional<std::string> path;
};

CreatedItemSlot& created_item_slot() {
  static CreatedItemSlot value;
  return value;
}

}  // namespace

void post_created_item(std::string path) {
  std::lock_guard lock(created_item_slot().mutex);
  created_item_slot().path = std::move(path);
}

std::optional<std::string> take_created_item() {
  std::lock_guard lock(created_item_slot().mutex);
  // Reading and emptying happen under one lock, so two takers cannot get the same path.
  return std::exchange(created_item_slot().path, std::nullopt);
}

}  // namespace quorin::ops
