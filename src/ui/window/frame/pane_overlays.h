#pragma once

#include <cstdint>
#include <functional>

#include "gpu/draw_list.h"
#include "gpu/icon_atlas.h"
#include "store/themes/theme_palette.h"
#include "ui/views/panes/pane_layout.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

// The parts of the pane-overlay layer painted by their owners: the quick
// bar's pop-up lists and dragged item, and one pane's footer controls.
struct PaneOverlayHooks {
  std::function<void(gpu::FrameLayers&, const UiState&)> quick_bar;
  std::function<void(gpu::FrameLayers&, const UiState&, const PaneRect&)> pane_footer;
};

struct PaneOverlayContext {
  const store::ThemePalette& palette;
  std::uint16_t glyph_size = 14;
  PaneOverlayHooks hooks;
};

// Layer 1 of a window's frame, above every pane: the panes' history lists,
// the quick bar's pop-ups, the panes' folder lists, then every pane's footer
// controls while they show. Each pane's lists are clipped to its rect.
void draw_pane_overlays(const UiState& ui, gpu::FrameLayers& frame, const PaneLayout& layout,
                        const PaneOverlayContext& ctx);

}  // namespace quorin::ui
