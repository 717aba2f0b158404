#pragma once

#include <utility>

namespace quorin::base {

// Stores `value` in `slot` only when it differs; true when it did, so a
// caller can ask for a redraw only on a real change.
template <typename T>
bool assign_changed(T& slot, T value) {
  if (slot == value) return false;
  slot = std::move(value);
  return true;
}

}  // namespace quorin::base
