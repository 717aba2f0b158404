#pragma once

#include <optional>

#include "store/tags/tag_store.h"

namespace quorin::store {

// The one tag removed last (as deleting it answered), kept for undo;
// remembering another drops it.
void remember_removed_tag_copy(RemovedTag removed);
// Empties the slot, handing out what it held.
std::optional<RemovedTag> take_removed_tag();

}  // namespace quorin::store
