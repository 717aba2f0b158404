/*
 * Paints the small main menu back to front: a one-pixel border, the panel over it, then a wash and
 * a label for each row. The frame is drawn from the zoomed rect, while rows are placed from the
 * final rect, so labels fade in where they will rest instead of moving with the zoom. Nothing is
 * kept between calls.
 */
#include "ui/overlays/menus/main_menu_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/overlay/overlay_fade.h"

namespace quorin::ui {

using PaletteRole = store::PaletteEntry;

void draw_main_menu(gpu::DrawList& list, const store::ThemePalette& p, const SmallMenu& menu, float row_height,
                    std::uint16_t pixel_size, float px, float py) {
  const float reveal = menu.anim;
  // Written as a negated comparison so that a NaN reveal also counts as closed.
  if (!(reveal > 0.001F) && !menu.open) return;
  const float a = std::clamp(reveal, 0.0F, 1.0F);
  // Rows fade in later than the frame: c is 0 up to a reveal of 0.35, 0.5 at 0.675 and 1 at 1.
  const float c = std::clamp((reveal - 0.35F) / 0.65F, 0.0F, 1.0F);
  const Rect rect = main_menu_rect(menu.items, row_height);
  const Rect frame = zoom_rect_anchored(rect, reveal, rect.x, rect.y);
  occlude_hover(frame.x, frame.y, frame.width, frame.height);
  list.rects.push_back(
      gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::border], a), frame.x, frame.y, frame.width, frame.height, 8));
  // The inset of one pixel, with radius 7 inside 8, leaves the first rect visible as the border.
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::bg_float], a), frame.x + 1, frame.y + 1,
                                          frame.width - 2, frame.height - 2, 7));
  const MainMenuHit hit = main_menu_hit(menu, row_height, px, py);
  const gpu::Color hovered_text = p.is_light ? p[PaletteRole::text] : gpu::Color{0xFFFFFFFFu};
  for (std::size_t k = 0; k < menu.items.size(); ++k) {
    const float top = rect.y + kSmallMenuTopMargin + kSmallMenuRowHeight * static_cast<float>(k);
    const bool hovered = hit.kind == MainMenuHit::Kind::Item && hit.item == k;
    if (hovered) {
      list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::accent_wash], c), rect.x + 3, top + 1,
                                              rect.width - 6, 26, 6));
    }
    const gpu::Color colour = gpu::scale_alpha(hovered ? hovered_text : p[PaletteRole::text_2], c);
    draw_text_buffer(list, menu.items[k], colour, pixel_size, rect.x + 12.0F, top + 19.6F);
  }
}

}  // namespace quorin::ui
