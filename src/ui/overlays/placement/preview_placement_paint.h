#pragma once

#include <vector>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/overlays/placement/preview_placement.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

// The preview placement chooser over the pane area `content`, laid out as
// `layout`: the dim, the lit target, one label box per pane and the hint
// pill, painted while it is active or still fading out.
void draw_preview_placement(const PreviewPlacement& placement, const PaneLayout& layout, const Rect& content,
                            const OverlayCanvas& canvas);

// A divider as a drop target: its grab band washed and a 2-px accent line
// along its middle. The band reaches as far as a press would still grab
// the divider where the pointer (`pointer_x`, `pointer_y`) is.
void draw_divider_target(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& palette,
                         const SplitDivider& divider, const PaneLayout& layout, float pointer_x, float pointer_y);

}  // namespace quorin::ui
