#pragma once

#include <span>
#include <vector>

#include "fs/rows/view_row.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The 2-px lines the thumbnail strip draws half a pitch before the first
// item of each group after the first, across the items, for the gallery
// `position`; only those inside the band, none for a single group.
std::vector<Rect> strip_group_separators(const Rect& band, bool vertical, std::span<const fs::RowGroup> groups,
                                         float position, float font_size);

}  // namespace quorin::ui
