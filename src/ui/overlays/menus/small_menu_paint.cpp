/*
 * Paints the small menus that open at a point. The text menu painter turns the pointer position
 * and the menu's state into row marks, then passes them with the panel rectangle to the shared
 * painter. That one draws the panel, the highlight, the labels and the check mark in this order,
 * so labels lie over the highlight.
 */
#include "ui/overlays/menus/small_menu_paint.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kPointMenuLabelInset = 14.0F;
// Measured from the row's top: in a panel at y 100 the first row starts at 104 and its baseline is
// at 123.6.
constexpr float kPointMenuBaseline = 19.6F;
constexpr float kPointMenuCheckInset = 14.0F;

}  // namespace

void draw_point_menu(const SmallMenu& menu, const Rect& rect, const SmallMenuMarks& marks, const OverlayCanvas& canvas) {
  // Leaving before the clip is pushed keeps push and pop paired.
  if (!overlay_piece_shown(menu.anim, menu.open)) return;
  const OverlayFade fade = overlay_fade(menu.anim);
  const store::ThemePalette& p = canvas.palette;
  gpu::DrawList& list = canvas.list();
  // Only the panel frame and the hover area follow the zoom; rows are laid out from the final
  // `rect`.
  const Rect frame = zoom_rect_anchored(rect, menu.anim, rect.x, rect.y);
  occlude_hover(frame.x, frame.y, frame.width, frame.height);
  gpu::push_clip_rect(canvas.layers, kOverlayLayer, rect.x, rect.y, rect.width, rect.height);
  draw_modal_panel(list.rects, p, frame, fade.frame);
  const auto items = small_menu_items(menu);
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(items.size()); ++k) {
    const float top = rect.y + kSmallMenuTopMargin + kSmallMenuRowHeight * static_cast<float>(k);
    // An empty mark equals no row, so unset marks need no check of their own.
    const bool disabled = marks.disabled == k;
    // Disabled wins when a row carries both marks.
    const bool lit = !disabled && marks.highlighted == k;
    if (lit) {
      // The highlight is inset by 3 px at the sides and 1 px above and below, so a 148 px panel
      // gets one of 142 by 26.
      list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::accent_wash], fade.content), rect.x + 3,
                                              top + 1, rect.width - 6, kSmallMenuRowHeight - 2, 6));
    }
    const PaletteRole role = disabled ? PaletteRole::text_dim : lit ? PaletteRole::on_accent_text : PaletteRole::text_2;
    const gpu::Color colour = gpu::scale_alpha(p[role], fade.content);
    draw_text_buffer(list, items[static_cast<std::size_t>(k)], colour, canvas.pixel_size, rect.x + kPointMenuLabelInset,
                     top + kPointMenuBaseline);
    if (marks.checked == k) {
      // The icon takes a whole size of at least 1: a font size of 13.4 gives 13.
      const float size = std::max(1.0F, std::round(canvas.ui_font_size));
      draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::Check), colour, rect.x + rect.width - kPointMenuCheckInset,
                       top + kPointMenuCheckInset, size);
    }
  }
  gpu::pop_clip(canvas.layers, kOverlayLayer);
}

void draw_text_context_menu(const TextMenu& menu, const OverlayCanvas& canvas, float pointer_x, float pointer_y,
                            bool word_wrap) {
  SmallMenuMarks marks;
  marks.highlighted = text_menu_active_row(menu, canvas.width, canvas.height, pointer_x, pointer_y);
  // The row constants number the first list only; applied to the second, they would dim its single
  // row.
  if (!menu.shows_second) {
    if (!menu.has_selection) marks.disabled = kTextMenuCopyRow;
    if (word_wrap) marks.checked = kTextMenuWrapRow;
  }
  draw_point_menu(menu, text_context_menu_rect(menu, canvas.width, canvas.height), marks, canvas);
}

}  // namespace quorin::ui
