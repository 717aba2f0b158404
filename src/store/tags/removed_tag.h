#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/tags/tag_store.h"

namespace quorin::store {

// What deleting a tag took away, enough to put it back: the tag, the paths
// that carried it and the child tags that moved up a level.
struct RemovedTag {
  Tag tag;
  std::vector<std::string> paths;
  std::vector<std::uint32_t> reparented_children;
  bool operator==(const RemovedTag&) const = default;
};

// The one tag removed last, kept for undo; remembering another drops it.
void remember_removed_tag_copy(RemovedTag removed);
// Empties the slot, handing out what it held.
std::optional<RemovedTag> take_removed_tag();

}  // namespace quorin::store
