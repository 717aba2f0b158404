#pragma once

#include <cstdint>
#include <optional>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/window/drag/drop_target.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct UiState;

// Where a file-drag target is shown, in window pixels: a details row across
// the view (clipped below the column header), a tab of the strip, else the
// pane's view below its header. None when the pane is gone.
std::optional<Rect> drop_target_rect(const UiState& ui, const PaneLayout& layout, const DropTarget& target);

// What a drag in progress would do, into `list`: where a dragged tab
// would land (insert marker, divider or split zone) with its title at the
// pointer, where a dragged details column would go, the rubber band's
// rectangle, and the folder a file drag would land in with the count of
// dragged items beside the pointer (red when there is nowhere to drop);
// then the columns-view column an open context menu acts on. Files dragged
// in from other programs show nothing: the window is told of them only at
// the drop. A tab of another window dragged over this one shows where it
// would land, at its drag label; while one of this window's tabs would
// leave it, an accent frame runs round the window.
// The window size is logical.
void draw_drag_feedback(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, std::uint32_t window_width,
                        std::uint32_t window_height,
                        const store::ThemePalette& palette, std::uint16_t pixel_size);

}  // namespace quorin::ui
