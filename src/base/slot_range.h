#pragma once

#include <cstddef>

namespace quorin::base {

// Equal slots stacked with a gap between them (pages of a strip), seen
// through a viewport scrolled down by `scroll` pixels.

// The slots from `first` up to `end` (not included); empty when there are
// no slots or a slot and its gap take no room.
struct SlotRange {
  std::size_t first = 0;
  std::size_t end = 0;
  bool empty() const { return end <= first; }
  bool operator==(const SlotRange&) const = default;
};

// The slots the viewport shows: at least one once any exist, the first
// never past the last slot however far the scroll runs.
SlotRange visible_slot_range(std::size_t count, float slot_height, float gap, float scroll, float viewport_height);

// The slot the scroll stands on: the one whose top lies within a quarter
// slot below the viewport's top, at most the last; 0 without slots.
std::size_t slot_index_at(std::size_t count, float slot_height, float gap, float scroll);

}  // namespace quorin::base
