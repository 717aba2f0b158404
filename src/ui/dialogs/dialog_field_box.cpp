/*
 * Adds an input box's fill and outline to the canvas's rectangle list; `alpha` fades only the
 * fill, so a caller fades `outline` itself.
 */
#include "ui/dialogs/dialog_field_box.h"

#include "gpu/shapes.h"

namespace quorin::ui {

void draw_dialog_field_box(const OverlayCanvas& c, const Rect& b, gpu::Color outline, float alpha) {
  gpu::DrawList& list = c.list();
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(c.palette[store::PaletteEntry::bg_chrome], alpha), b.x, b.y,
                                          b.width, b.height, 6));
  gpu::outline_into(outline, list.rects, b.x, b.y, b.width, b.height, 1, 6);
}

}  // namespace quorin::ui
