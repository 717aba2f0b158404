#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "store/session/window_snapshot.h"

namespace quorin::store {

// The undo of saving a window into a layout: one process-wide slot holding
// the layout's id and the snapshot the save replaced. A newer save takes
// its place.
void park_replaced_layout(std::uint64_t id, WindowSnapshot replaced);

// Takes what the slot holds out of it.
std::optional<std::pair<std::uint64_t, WindowSnapshot>> take_parked_layout();

}  // namespace quorin::store
