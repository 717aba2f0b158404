#pragma once

#include <cstdint>
#include <vector>

#include "gpu/icon_atlas.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The raster size of file icons at an effective UI scale: 16 at scale 1,
// in steps of 4 up to 64; 16 when the scale is unusable.
std::uint32_t icon_raster_size(float ui_scale);

// The icons a frame will draw: the folder icon always, the icons of the open
// menu's rows, then the icons of the rows each shown pane's active tab can
// show at its scroll position.
std::vector<gpu::IconPictureKey> needed_icon_keys(const UiState& ui, const PaneLayout& layout);

}  // namespace quorin::ui
