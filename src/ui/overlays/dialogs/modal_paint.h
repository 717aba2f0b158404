#pragma once

#include "gpu/color.h"
#include "text/text_layout.h"
#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The start of a floating panel: nothing beneath `rect` keeps the tooltip,
// the overlay layer is clipped to it and the panel frame is drawn on
// `zoomed` (the rect as the open animation scales it). Every call is
// followed by close_modal_frame.
void open_modal_frame(const OverlayCanvas& canvas, const Rect& rect, const Rect& zoomed, float frame_alpha);
void close_modal_frame(const OverlayCanvas& canvas);

// A one-line text cut to `width` with an ellipsis, on a baseline.
void draw_modal_line(const OverlayCanvas& canvas, const text::TextLayout& layout, const text::TextLayout& ellipsis,
                     float x, float width, float baseline, gpu::Color color);

// A dialog's title in its top band.
void draw_modal_title(const OverlayCanvas& canvas, const Rect& rect, const text::TextLayout& title,
                      const text::TextLayout& ellipsis, float alpha);

}  // namespace quorin::ui
