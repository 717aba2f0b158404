#pragma once

#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "text/text_layout.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The colours every drag mark shares: the wash over where a drop would
// land, and the box and text of a label following the pointer.
gpu::Color drop_highlight_colour(const store::ThemePalette& p);
gpu::Color drag_label_box_colour(const store::ThemePalette& p);
gpu::Color drag_label_text_colour(const store::ThemePalette& p);

// Where a drop would land: the rect washed in the drop highlight.
void draw_drop_zone(gpu::DrawList& list, const Rect& zone, const store::ThemePalette& p);

// A divider something would be inserted at: the divider grown across by
// its grab slack where the pointer is, with an accent line along its
// middle.
void draw_divider_highlight(gpu::DrawList& list, const PaneLayout& layout, const SplitDivider& divider, float x,
                            float y, const store::ThemePalette& p);

// The 2-px bar between two tabs of a pane's strip; `x` is pane-local, as
// the strip lays out its tabs.
void draw_tab_insert_marker(gpu::DrawList& list, const Rect& pane, float x, float strip_height,
                            const store::ThemePalette& p);

// A label in its box centred on (x, y): at least 80 px wide, so that a
// short title still reads as something held.
Rect drag_label_box(const text::TextLayout& label, float x, float y);
void draw_drag_label_box(gpu::DrawList& list, const text::TextLayout& label, float x, float y,
                         const store::ThemePalette& p, std::uint16_t pixel_size);

}  // namespace quorin::ui
