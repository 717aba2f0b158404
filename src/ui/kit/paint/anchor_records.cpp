/*
 * Finds a control's recorded rectangle by a linear scan that stops at the first match.
 */
#include "ui/kit/paint/anchor_records.h"

namespace quorin::ui {

std::optional<Rect> find_anchor_rect(std::span<const AnchorRecord> records, std::uint64_t id) {
  for (const AnchorRecord& r : records) {
    if (r.id == id) return r.rect;
  }
  return std::nullopt;
}

}  // namespace quorin::ui
