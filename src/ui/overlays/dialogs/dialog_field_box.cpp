/*
 * Draws a dialog's input in two separate steps, the box and then the text within it. The box goes
 * into the draw list's rectangles; the text is left to the shared text field painter.
 */
#include "ui/overlays/dialogs/dialog_field_box.h"

#include "gpu/shapes.h"
#include "ui/kit/fields/text_field_paint.h"

namespace quorin::ui {

// Only the fill is scaled by alpha here. The outline is drawn as given, so the caller has to fade
// that colour itself before passing it.
void draw_dialog_field_box(const OverlayCanvas& c, const Rect& b, gpu::Color outline, float alpha) {
  gpu::DrawList& list = c.list();
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(c.palette[store::PaletteEntry::bg_chrome], alpha), b.x, b.y,
                                          b.width, b.height, 6));
  gpu::outline_into(outline, list.rects, b.x, b.y, b.width, b.height, 1, 6);
}

void draw_dialog_text_field(const OverlayCanvas& c, const Rect& b, const text::TextField& field,
                            const text::TextLayout& placeholder, const text::TextLayout& ellipsis, float alpha) {
  using PaletteRole = store::PaletteEntry;
  // The colours go in unfaded, with alpha as a separate opacity. The centre is a fixed 15 px below
  // the top and does not follow b.height, so the box has to be 30 px high.
  draw_text_field(c.list(), field,
                  TextFieldPaint{.text_color = c.palette[PaletteRole::text],
                                 .placeholder_color = c.palette[PaletteRole::text_dim],
                                 .selection_color = c.palette[PaletteRole::accent_tint],
                                 .x = b.x + 8,
                                 .centre_y = b.y + 15,
                                 .width = b.width - 16,
                                 .opacity = alpha,
                                 .placeholder = &placeholder,
                                 .ellipsis = &ellipsis,
                                 .glyph_size = c.pixel_size,
                                 .focused = true});
}

}  // namespace quorin::ui
