/*
 * Paints the hide-by-pattern dialog from top to bottom: frame, title, folder line, field, hint,
 * scope options, status line and buttons. Rectangles come from the dialog's geometry functions, so
 * what is drawn matches what the hit test answers. The pattern text is checked afresh on each
 * draw, and that result sets the warning colours and whether Hide looks enabled. All content
 * shares one opacity from the fade, apart from the frame, which has its own.
 */
#include "ui/overlays/dialogs/hide_pattern_dialog_paint.h"

#include "gpu/shapes.h"
#include "ui/overlays/dialogs/dialog_field_box.h"
#include "ui/overlays/dialogs/modal_geometry.h"
#include "ui/overlays/dialogs/modal_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

}  // namespace

void draw_hide_scope_option(gpu::DrawList& list, const store::ThemePalette& p, const Rect& r,
                            const text::TextLayout& label, bool selected, bool hovered, float opacity,
                            std::uint16_t pixel_size) {
  // Selection wins over hover: a selected option is drawn the same whether or not the pointer is
  // on it, and it gets no outline.
  if (selected) {
    list.rects.push_back(
        gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::accent_tint], opacity), r.x, r.y, r.width, r.height, 6));
  } else {
    if (hovered) {
      list.rects.push_back(
          gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::accent_wash], opacity), r.x, r.y, r.width, r.height, 6));
    }
    gpu::outline_into(gpu::scale_alpha(p[PaletteRole::border], 0.9F * opacity), list.rects, r.x, r.y, r.width,
                      r.height, 1, 6);
  }
  const PaletteRole text = selected ? PaletteRole::on_accent_text : PaletteRole::text_2;
  // In an option 28 px high the label is placed 18.48 px below the top.
  draw_text_centered(list, label, gpu::scale_alpha(p[text], opacity), pixel_size, r.x, r.width, r.y + 0.66F * r.height);
}

void draw_hide_pattern_dialog(const HidePatternDialog& d, const OverlayCanvas& c) {
  if (!overlay_piece_shown(d.progress, d.open) || !d.texts) return;
  const HidePatternTexts& t = *d.texts;
  const store::ThemePalette& p = c.palette;
  const OverlayFade fade = overlay_fade(d.progress);
  const float a2 = fade.content;
  const Rect r = modal_rect(c.width, c.height, d.content_height);
  open_modal_frame(c, r, zoom_rect_centered(r, d.progress), fade.frame);
  draw_modal_title(c, r, t.title, t.ellipsis, a2);

  const Rect body = modal_content_rect(r);
  draw_modal_line(c, t.folder_line, t.ellipsis, body.x, body.width, body.y + 15.84F,
                  gpu::scale_alpha(p[PaletteRole::text_2], a2));

  // One flag drives both the field's outline and the status colour, so the two turn red together.
  // An empty pattern is not refused: it disables Hide without any red.
  const bool refused = hide_pattern_has_refused_chars(d.pattern.text);
  const Rect field = hide_pattern_field_rect(d, c.width, c.height);
  // The outline is faded here because draw_dialog_field_box applies its alpha only to the fill.
  const gpu::Color outline = refused ? gpu::scale_alpha(p[PaletteRole::danger], a2)
                                     : gpu::scale_alpha(p[PaletteRole::border], 0.9F * a2);
  draw_dialog_field_box(c, field, outline, a2);
  draw_dialog_text_field(c, field, d.pattern, t.placeholder, t.ellipsis, a2);

  // This is 50.96 px below the field's top: 30 for the field, 8 for the gap and 12.96 down to the
  // text's baseline.
  const float hint_baseline = field.y + 30 + 8 + 12.96F;
  draw_modal_line(c, t.hint, t.ellipsis, field.x, field.width, hint_baseline,
                  gpu::scale_alpha(p[PaletteRole::text_dim], a2));

  const auto scopes = hide_pattern_scope_rects(d, c.width, c.height);
  const HidePatternPart scope_parts[2] = {HidePatternPart::scope_here, HidePatternPart::scope_under};
  for (std::size_t i = 0; i < scopes.size(); ++i) {
    // An unset hover equals neither part, so no option is washed. The order of scope_parts has to
    // match that of the rectangles and labels, and index i is also the value compared with
    // d.scope.
    draw_hide_scope_option(c.list(), p, scopes[i], t.scopes[i], d.scope == i, d.hover == scope_parts[i], a2,
                           c.pixel_size);
  }

  const gpu::Color status = gpu::scale_alpha(p[refused ? PaletteRole::danger : PaletteRole::text_dim], a2);
  // The result line sits under the scope buttons, spaced as the hint sits
  // under the field: 48.96 px below the hint would put it across them.
  const float status_baseline = scopes[0].y + scopes[0].height + 8 + 12.96F;
  draw_modal_line(c, t.status, t.ellipsis, field.x, field.width, status_baseline, status);

  draw_dialog_button(c.list(), p, hide_pattern_cancel_rect(d, c.width, c.height), t.cancel, false,
                     d.hover == HidePatternPart::cancel, a2, true, c.pixel_size);
  // Hide is enabled by the same test that hide_pattern_hit applies, so it looks active exactly
  // when a point on it can be reported as hide.
  draw_dialog_button(c.list(), p, hide_pattern_ok_rect(d, c.width, c.height), t.ok, true,
                     d.hover == HidePatternPart::hide, a2, hide_pattern_can_submit(d.pattern.text), c.pixel_size);
  close_modal_frame(c);
}

}  // namespace quorin::ui
