#pragma once

#include "gpu/draw_list.h"
#include "ui/chrome/sidebar/sidebar_paint_context.h"

namespace quorin::ui {

// Where the open tag editor is drawn: its top (window y), the left edge of
// its controls and the panel's content width.
struct TagEditorPaintPlace {
  float top = 0;
  float content_x = 0;
  float content_width = 0;
};

// The tag editor under its row: the nine swatches (the chosen one ringed),
// the saturation-value square and the hue bar with their markers, and the
// hex field with its "#" label.
void draw_tag_editor(gpu::DrawList& list, const SidebarPaintContext& ctx, const TagEditorPaintPlace& at);

}  // namespace quorin::ui
