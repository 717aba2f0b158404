/*
 * Draws the confirmation into the canvas's draw list, both while it is open and while it fades
 * out. The geometry functions give the same rectangles the hit test uses, so the highlighted area
 * is the one that reacts. The frame is opened first, then title, hint and buttons are added, and
 * the frame is closed last.
 */
#include "ui/overlays/dialogs/confirm_dialog_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "ui/overlays/dialogs/confirm_dialog_geometry.h"
#include "ui/overlays/dialogs/modal_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/overlay/overlay_fade.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kDangerFill = 0.22F;

}  // namespace

void draw_confirm_dialog(const ConfirmDialog& d, const OverlayCanvas& c) {
  if (!overlay_piece_shown(d.fade, d.open) || !d.texts) return;
  const ConfirmDialogTexts& t = *d.texts;
  const store::ThemePalette& p = c.palette;
  const OverlayFade fade = overlay_fade(d.fade);
  const Rect r = confirm_dialog_rect(d, c.width, c.height);
  // Anchored at its own centre, the dialog grows from its top-left corner.
  const Rect zoomed = zoom_rect_anchored(r, d.fade, r.x + r.width / 2, r.y + r.height / 2);
  open_modal_frame(c, r, zoomed, fade.frame);

  const float text_width = std::max(r.width - 40, 0.0F);
  draw_modal_title(c, r, t.title, t.ellipsis, fade.content);
  // The hint's vertical position is 59.4 px below the dialog's top, above the buttons that start
  // at 80.
  draw_modal_line(c, t.hint, t.ellipsis, r.x + 20, text_width, r.y + 18 + 26 + 15.4F,
                  gpu::scale_alpha(p[PaletteRole::text_2], fade.content));

  const bool deleting = d.kind == ConfirmKind::delete_permanently;
  const auto buttons = confirm_dialog_button_rects(d, c.width, c.height);
  gpu::DrawList& list = c.list();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Rect& b = buttons[i];
    const bool red = deleting && i == 1;
    // An empty hover equals no index, so nothing is filled then. Requiring d.open keeps a closing
    // dialog from showing a highlight.
    if (d.open && d.hover == i) {
      const gpu::Color fill = red ? gpu::scale_alpha(p[PaletteRole::danger], kDangerFill * fade.content)
                                  : gpu::scale_alpha(p[PaletteRole::accent_wash], fade.content);
      list.rects.push_back(gpu::rect_instance(fill, b.x, b.y, b.width, b.height, 6));
    }
    const gpu::Color label = gpu::scale_alpha(p[red ? PaletteRole::danger : PaletteRole::text_2], fade.content);
    // For a button 30 px high the label is placed 20.4 px below the button's top.
    draw_text_centered(list, t.buttons[i], label, c.pixel_size, b.x, b.width, b.y + 0.68F * b.height);
  }
  close_modal_frame(c);
}

}  // namespace quorin::ui
