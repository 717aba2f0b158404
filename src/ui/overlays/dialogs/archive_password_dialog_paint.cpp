/*
 * Paints the password prompt from the dialog's state: the frame, the title, two lines of text, the
 * field, a status line and the two buttons. The field and buttons use the rectangles that the hit
 * test uses, and the wrong and verifying flags together choose the wording and colours. The frame
 * opened at the start must be closed after the last piece.
 */
#include "ui/overlays/dialogs/archive_password_dialog_paint.h"

#include "gpu/shapes.h"
#include "ui/overlays/dialogs/dialog_field_box.h"
#include "ui/overlays/dialogs/modal_geometry.h"
#include "ui/overlays/dialogs/modal_paint.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

}  // namespace

void draw_archive_password_dialog(const ArchivePasswordDialog& d, const OverlayCanvas& c) {
  if (!overlay_piece_shown(d.appear, d.open) || !d.texts) return;
  const ArchivePasswordTexts& t = *d.texts;
  const store::ThemePalette& p = c.palette;
  const OverlayFade fade = overlay_fade(d.appear);
  // The contents fade by this opacity, while the frame has its own.
  const float a2 = fade.content;
  const Rect r = modal_rect(c.width, c.height, d.content_height);
  open_modal_frame(c, r, zoom_rect_centered(r, d.appear), fade.frame);
  draw_modal_title(c, r, t.title, t.ellipsis, a2);

  const Rect body = modal_content_rect(r);
  // While a PDF's password is being tried the prompt says so, in the error
  // colour when the one before was wrong.
  const gpu::Color prompt_colour = d.verifying && d.wrong ? p[PaletteRole::danger] : p[PaletteRole::text_2];
  // This baseline and the next are 22 px apart, filling the 44 px kept above the field.
  draw_modal_line(c, d.verifying ? t.verifying : t.prompt, t.ellipsis, body.x, body.width, body.y + 15.84F,
                  gpu::scale_alpha(prompt_colour, a2));
  draw_modal_line(c, t.archive_name, t.ellipsis, body.x, body.width, body.y + 37.84F,
                  gpu::scale_alpha(p[PaletteRole::on_accent_text], a2));

  const Rect field = archive_password_field_rect(d, c.width, c.height);
  const gpu::Color outline = d.wrong ? gpu::scale_alpha(p[PaletteRole::danger], a2)
                                     : gpu::scale_alpha(p[PaletteRole::border], 0.9F * a2);
  draw_dialog_field_box(c, field, outline, a2);
  // The field's text is never offered as a tooltip.
  set_label_hover_tracking(false);
  draw_dialog_text_field(c, field, d.password, t.placeholder, t.ellipsis, a2);
  // Turned on again at once, or labels drawn later would go untracked too.
  set_label_hover_tracking(true);

  // The field's 30 px height, an 8 px gap, then the distance down to the text's baseline.
  const float below = field.y + 30 + 8 + 12.96F;
  // During a retry after a wrong password the note returns here, as the prompt line already
  // carries the error colour.
  if (d.wrong && !d.verifying) {
    draw_modal_line(c, t.wrong, t.ellipsis, body.x, body.width, below, gpu::scale_alpha(p[PaletteRole::danger], a2));
  } else {
    draw_modal_line(c, t.note, t.ellipsis, body.x, body.width, below, gpu::scale_alpha(p[PaletteRole::text_dim], a2));
  }

  // The hover values are the hit test's codes, 1 for Cancel and 0 for confirm; kNoDialogHover
  // matches neither.
  draw_dialog_button(c.list(), p, archive_password_cancel_rect(d, c.width, c.height), t.cancel, false, d.hovered == 1,
                     a2, true, c.pixel_size);
  draw_dialog_button(c.list(), p, archive_password_ok_rect(d, c.width, c.height), t.ok, true, d.hovered == 0, a2, true,
                     c.pixel_size);
  close_modal_frame(c);
}

}  // namespace quorin::ui
