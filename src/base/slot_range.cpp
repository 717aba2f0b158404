/*
 * Turns a scroll offset into slot indices by dividing by the pitch, which is slot height plus gap,
 * and holding the result within the slot count.
 */
#include "base/slot_range.h"

#include <algorithm>
#include <cmath>

namespace quorin::base {

namespace {

// A float index kept within 0..limit; NaN counts as 0.
std::size_t index_within(float at, std::size_t limit) {
  // Written as a negation so that NaN lands here too; converting NaN or an oversized float to an
  // integer is undefined.
  if (!(at > 0.0F)) return 0;
  if (at >= static_cast<float>(limit)) return limit;
  return static_cast<std::size_t>(at);
}

}  // namespace

SlotRange visible_slot_range(std::size_t count, float slot_height, float gap, float scroll, float viewport_height) {
  const float pitch = slot_height + gap;
  if (count == 0 || !(pitch > 0.0F)) return {};
  const std::size_t first = index_within(std::floor(scroll / pitch), count - 1);
  const float bottom = std::max(viewport_height, 1.0F) + scroll;
  // With slots of 100, gap 10, scroll 250 and viewport 300, this gives 2 up to 5. Since first is
  // at most count - 1, the clamp bounds stay ordered.
  const std::size_t end = std::clamp(index_within(std::ceil(bottom / pitch), count), first + 1, count);
  return SlotRange{first, end};
}

std::size_t slot_index_at(std::size_t count, float slot_height, float gap, float scroll) {
  const float pitch = slot_height + gap;
  if (count == 0 || !(pitch > 0.0F)) return 0;
  return index_within(std::floor((scroll + 0.25F * slot_height) / pitch), count - 1);
}

}  // namespace quorin::base
