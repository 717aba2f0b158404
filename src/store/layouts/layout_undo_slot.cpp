#include "store/layouts/layout_undo_slot.h"

#include <mutex>

namespace quorin::store {
namespace {

struct LayoutUndoSlot {
  std::mutex mutex;
  std::optional<std::pair<std::uint64_t, WindowSnapshot>> parked;
};

LayoutUndoSlot& layout_undo() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new LayoutUndoSlot();
  return *value;
}

}  // namespace

void park_replaced_layout(std::uint64_t id, WindowSnapshot replaced) {
  std::lock_guard lock(layout_undo().mutex);
  layout_undo().parked = std::pair{id, std::move(replaced)};
}

std::optional<std::pair<std::uint64_t, WindowSnapshot>> take_parked_layout() {
  std::lock_guard lock(layout_undo().mutex);
  return std::exchange(layout_undo().parked, std::nullopt);
}

}  // namespace quorin::store
