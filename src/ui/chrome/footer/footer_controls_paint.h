#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

// What the footer controls of one pane are drawn from.
struct FooterControlsContext {
  const Pane& pane;
  const PaneRect& rect;
  const ToolbarLayout& layout;  // pane-local
  const SharedLabels& labels;
  const store::ThemePalette& palette;
  float font_size = 14;
  float spacing = 1;
  std::uint16_t glyph_size = 14;
};

// The small icon of a view mode centred at (cx, cy); `size_class` picks
// the icons view's grid (none: the medium grid).
void draw_view_mode_icon(gpu::DrawList& list, fs::ViewMode mode, int size_class, gpu::Color colour, float cx,
                         float cy);

// The view, sort, group and arrangement buttons of the pane's footer with
// their pop-overs, and the side-panel toggle with its dock-side chooser, in
// layer 1; every clip pushed is popped.
void draw_pane_footer_controls(gpu::FrameLayers& layers, const FooterControlsContext& ctx);

}  // namespace quorin::ui
