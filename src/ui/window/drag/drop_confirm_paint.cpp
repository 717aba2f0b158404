#include "ui/window/drag/drop_confirm_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

using PaletteRole = store::PaletteEntry;

void draw_drop_confirm_menu(const UiState& ui, const OverlayCanvas& canvas) {
  const SmallMenu& menu = ui.small_menus.drop_confirm;
  const float shown = menu.anim;
  if (!(shown > 0.001F) && !menu.open) return;
  const float a = std::clamp(shown, 0.0F, 1.0F);
  const float c = std::clamp((shown - 0.35F) / 0.65F, 0.0F, 1.0F);
  const store::ThemePalette& p = canvas.palette;
  gpu::DrawList& list = canvas.list();
  const Rect rect = drop_confirm_menu_rect(menu, canvas.width, canvas.height);
  const Rect frame = zoom_rect_anchored(rect, shown, rect.x, rect.y);
  occlude_hover(frame.x, frame.y, frame.width, frame.height);
  list.rects.push_back(
      gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::border], a), frame.x, frame.y, frame.width, frame.height, 8));
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::bg_float], a), frame.x + 1, frame.y + 1,
                                          frame.width - 2, frame.height - 2, 7));
  const SmallMenuHit hit = drop_menu_hit(menu, canvas.width, canvas.height, static_cast<float>(ui.pointer_x),
                                         static_cast<float>(ui.pointer_y));
  const gpu::Color hovered_text = p.is_light ? p[PaletteRole::text] : gpu::Color{0xFFFFFFFFu};
  const auto items = small_menu_items(menu);
  for (std::size_t k = 0; k < items.size(); ++k) {
    const float top = rect.y + kSmallMenuTopMargin + kSmallMenuRowHeight * static_cast<float>(k);
    const bool hovered = hit.kind == SmallMenuHit::Kind::Item && hit.row == static_cast<std::int32_t>(k);
    if (hovered) {
      list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::accent_wash], c), rect.x + 3, top + 1,
                                              rect.width - 6, 26, 6));
    }
    const gpu::Color colour = gpu::scale_alpha(hovered ? hovered_text : p[PaletteRole::text_2], c);
    draw_text_buffer(list, items[k], colour, canvas.pixel_size, rect.x + 12.0F, top + 19.6F);
  }
}

}  // namespace quorin::ui
