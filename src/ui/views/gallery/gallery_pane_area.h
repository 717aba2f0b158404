#pragma once

#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where a pane's gallery lies in pane coordinates: the area below the
// header and the band kept free at its bottom (as `gallery_split` takes
// them). The painter and the press handlers read the same one.
struct GalleryPaneArea {
  Rect area;
  float bottom = 0.0F;
};
GalleryPaneArea gallery_pane_area(const Pane& pane, float pane_width, float pane_height);

// The gallery's area in the pane, and the band it keeps free below.
Rect gallery_area(const PanelSplit& split);

}  // namespace quorin::ui
