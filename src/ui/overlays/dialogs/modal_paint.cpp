/*
 * Holds the painting steps modal dialogs share: opening and closing the clipped frame, and drawing
 * the title and other single lines. Content is drawn between open and close, which must pair up
 * because one pushes a clip and the other pops it.
 */
#include "ui/overlays/dialogs/modal_paint.h"

#include <algorithm>

#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/overlay/overlay_widgets.h"

namespace quorin::ui {

void open_modal_frame(const OverlayCanvas& c, const Rect& rect, const Rect& zoomed, float frame_alpha) {
  occlude_hover(rect.x, rect.y, rect.width, rect.height);
  // Pushed before the panel is drawn and taken from the final rect, so a zoomed panel larger than
  // that is cut at its edge.
  gpu::push_clip_rect(c.layers, kOverlayLayer, rect.x, rect.y, rect.width, rect.height);
  draw_modal_panel(c.list().rects, c.palette, zoomed, frame_alpha);
}

void close_modal_frame(const OverlayCanvas& c) { gpu::pop_clip(c.layers, kOverlayLayer); }

void draw_modal_line(const OverlayCanvas& c, const text::TextLayout& layout, const text::TextLayout& ellipsis, float x,
                     float width, float baseline, gpu::Color color) {
  draw_text_truncated(c.list(), layout, ellipsis, color, c.pixel_size, x, width, baseline);
}

void draw_modal_title(const OverlayCanvas& c, const Rect& r, const text::TextLayout& title,
                      const text::TextLayout& ellipsis, float alpha) {
  draw_modal_line(c, title, ellipsis, r.x + 20, std::max(r.width - 40, 0.0F), r.y + 18 + 18.72F,
                  gpu::scale_alpha(c.palette[store::PaletteEntry::on_accent_text], alpha));
}

}  // namespace quorin::ui
