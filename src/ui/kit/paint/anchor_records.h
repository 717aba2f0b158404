#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where layout placed an anchored control this frame, so that a pop-up can
// open beside it.
struct AnchorRecord {
  std::uint64_t id = 0;
  Rect rect;
};

// The rectangle of the first record with the id; none without one.
std::optional<Rect> find_anchor_rect(std::span<const AnchorRecord> records, std::uint64_t id);

}  // namespace quorin::ui
