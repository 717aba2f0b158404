#pragma once

#include <cstddef>
#include <cstdint>

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/preview/find/find_bar_state.h"

namespace quorin::ui {

// What the find bar is painted from: the bar, the panel it floats over
// (window pixels) and whether the searched content may hold more than
// was searched.
struct FindBarPaint {
  const FindBarState& bar;
  const SharedLabels& labels;
  Rect panel{};
  bool content_incomplete = false;
  float font_size = 14;
};

// The bar with its field, count, toggles and buttons; nothing when the
// panel has no room for it. What lies under it keeps no hover.
void draw_find_bar(gpu::FrameLayers& layers, std::size_t layer, const FindBarPaint& paint);

}  // namespace quorin::ui
