/*
 * Draws the open follow menu into the canvas's draw list: the panel, then the scrollbar, then row
 * by row the backgrounds and the label. The geometry comes from follow_menu_rect with the canvas
 * size, so the rows lie where follow_menu_row_at finds them for that size. Only the rows in view
 * are visited.
 */
#include "ui/overlays/menus/follow_menu_paint.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "ui/kit/lists/list_scrollbar.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

using PaletteRole = store::PaletteEntry;

void draw_follow_menu(const FollowMenu& menu, const OverlayCanvas& canvas) {
  if (!menu.open) return;
  const store::ThemePalette& p = canvas.palette;
  gpu::DrawList& list = canvas.list();
  const Rect r = follow_menu_rect(menu, canvas.width, canvas.height);
  occlude_hover(r.x, r.y, r.width, r.height);
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_float], r.x, r.y, r.width, r.height, 8));
  const std::size_t total = menu.items.size();
  const std::size_t shown = std::min(total, kFollowMenuRows);
  // A scroll past the end is pulled back as in hit testing: with 14 items the first one drawn is
  // at most item 2.
  const std::size_t first = total > kFollowMenuRows ? std::min(menu.scroll, total - kFollowMenuRows) : 0;
  if (const auto bar = list_scrollbar(total, shown, first, r, kFollowMenuRowHeight)) {
    draw_list_scrollbar(list.rects, p, *bar, 1.0F);
  }
  for (std::size_t k = 0; k < shown; ++k) {
    const std::size_t i = first + k;
    const FollowMenuItem& item = menu.items[i];
    const float top = r.y + 4.0F + kFollowMenuRowHeight * static_cast<float>(k);
    if (item.selected) {
      list.rects.push_back(
          gpu::rect_instance(p[PaletteRole::accent_tint], r.x + 2, top, r.width - 4, kFollowMenuRowHeight, 6));
    }
    // The hover is an item index, so it is compared with i and not with the screen row k. On a
    // selected row the wash goes over the tint.
    if (item.enabled && menu.hovered == i) {
      list.rects.push_back(
          gpu::rect_instance(p[PaletteRole::accent_wash], r.x + 2, top, r.width - 4, kFollowMenuRowHeight, 6));
    }
    // Without a laid-out label the row keeps its place and background and only the text is left
    // out.
    if (!item.label.layout) continue;
    const gpu::Color colour = !item.enabled  ? p[PaletteRole::text_dim]
                              : item.selected ? p[PaletteRole::text]
                                              : p[PaletteRole::text_2];
    draw_text_buffer(list, *item.label.layout, colour, canvas.pixel_size, r.x + 10.0F, std::round(top + 17.28F));
  }
}

}  // namespace quorin::ui
