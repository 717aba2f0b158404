/*
 * Paints the name-clash dialog: frame and title, the box comparing source and existing item, three
 * option cards, the apply-to-all row and the cancel button. The shake offset is computed once, and
 * everything has to move by it exactly once. The frame rect is shifted before the body is derived
 * from it, whereas cards, row and button come from the geometry functions at rest and are shifted
 * here. The content fade reaches each helper as a2 and is multiplied into its colours.
 */
#include "ui/overlays/dialogs/paste_conflict_dialog_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "ui/views/details/row_decorations.h"
#include "ui/overlays/dialogs/modal_geometry.h"
#include "ui/overlays/dialogs/modal_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/overlay/overlay_fade.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

Rect conflict_moved(Rect r, float dx) {
  r.x += dx;
  return r;
}

void draw_sides(const OverlayCanvas& c, const PasteConflictTexts& t, const Rect& body, float a2) {
  // The box begins 32 px under the body's top and ends at 88, which leaves 12 px before the first
  // card at 100.
  const Rect box{body.x, body.y + 32, body.width, 56};
  gpu::DrawList& list = c.list();
  list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(c.palette[PaletteRole::border], 0.9F * a2), box.x, box.y,
                                          box.width, box.height, 6));
  const gpu::Color color = gpu::scale_alpha(c.palette[PaletteRole::text_2], a2);
  const text::TextLayout* rows[2][2] = {{&t.label_source, &t.meta_source}, {&t.label_existing, &t.meta_existing}};
  for (std::size_t i = 0; i < 2; ++i) {
    // The two baselines lie 22.4 and 42.4 px under the top of the box.
    const float baseline = box.y + 8 + 20 * static_cast<float>(i) + 14.4F;
    draw_text_buffer(list, *rows[i][0], color, c.pixel_size, box.x + 12, baseline);
    // The values line up 74 px in, whatever the label's width, and the 86 px taken off are those
    // 74 plus a 12 px right margin. Only the values are cut with an ellipsis; the labels are drawn
    // whole.
    draw_modal_line(c, *rows[i][1], t.ellipsis, box.x + 74, std::max(box.width - 86, 0.0F), baseline, color);
  }
}

void draw_card(const OverlayCanvas& c, const PasteConflictTexts& t, const Rect& card,
               const std::optional<ConflictOption>& option, bool highlighted, float a2) {
  const store::ThemePalette& p = c.palette;
  gpu::DrawList& list = c.list();
  if (highlighted) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::accent_tint], 0.3F * a2), card.x, card.y,
                                            card.width, card.height, 6));
    gpu::outline_into(gpu::scale_alpha(p[PaletteRole::accent], a2), list.rects, card.x, card.y, card.width,
                      card.height, 1, 6);
  } else {
    gpu::outline_into(gpu::scale_alpha(p[PaletteRole::border], 0.9F * a2), list.rects, card.x, card.y, card.width,
                      card.height, 1, 6);
  }
  // The outline is already drawn by now, so an option without texts still shows as an empty card
  // and the others keep their places.
  if (!option) return;
  const float width = std::max(card.width - 26, 0.0F);
  draw_modal_line(c, option->title, t.ellipsis, card.x + 13, width, card.y + 18,
                  gpu::scale_alpha(p[PaletteRole::on_accent_text], a2));
  draw_modal_line(c, option->description, t.ellipsis, card.x + 13, width, card.y + 35,
                  gpu::scale_alpha(p[PaletteRole::text_2], a2));
}

void draw_apply_all(const OverlayCanvas& c, const PasteConflictDialog& d, const Rect& row, const Rect& body,
                    float a2) {
  gpu::DrawList& list = c.list();
  // The check box draws in the theme's own colours; it fades with the rest.
  const std::size_t first = list.rects.size();
  draw_check_box(list, d.apply_to_all, row.x, row.y, row.height);
  // Only rects added since `first` are faded. Earlier ones already carry a2, and starting from 0
  // would fade them twice.
  for (std::size_t i = first; i < list.rects.size(); ++i) list.rects[i].a *= a2;
  const bool hovered = d.hover == PasteConflictHover::apply_all;
  const float x = row.x + 28;
  const PaletteRole color = hovered ? PaletteRole::on_accent_text : PaletteRole::text_2;
  // The label may run to the body's right edge, past the row's own width. Reading the texts here
  // depends on the caller having checked that they exist.
  draw_modal_line(c, d.texts->label_apply_all, d.texts->ellipsis, x, std::max(body.x + body.width - x, 0.0F),
                  row.y + 0.78F * row.height, gpu::scale_alpha(c.palette[color], a2));
}

}  // namespace

void draw_paste_conflict_dialog(const PasteConflictDialog& d, const OverlayCanvas& c) {
  // Question and texts must both be there before the clip is pushed, as the code below
  // dereferences the texts and has no other way out until the frame is closed.
  if (!overlay_piece_shown(d.progress, d.open) || !d.question || !d.texts) return;
  const PasteConflictTexts& t = *d.texts;
  const store::ThemePalette& p = c.palette;
  const OverlayFade fade = overlay_fade(d.progress);
  const float a2 = fade.content;
  const float dx = paste_conflict_shake_dx(d.attention);
  // With the frame's rect moved first, the clip and the panel shake along with the contents, so no
  // part is cut off at the resting edge.
  const Rect r = conflict_moved(modal_rect(c.width, c.height, d.content_height), dx);
  open_modal_frame(c, r, zoom_rect_centered(r, d.progress), fade.frame);
  draw_modal_title(c, r, t.title, t.ellipsis, a2);

  const Rect body = modal_content_rect(r);
  draw_modal_line(c, t.subtitle, t.ellipsis, body.x, body.width, body.y + 15.84F,
                  gpu::scale_alpha(p[PaletteRole::text_2], a2));
  draw_sides(c, t, body, a2);

  for (std::size_t j = 0; j < t.options.size(); ++j) {
    const Rect card = conflict_moved(conflict_option_rect(d, c.width, c.height, j), dx);
    // The arrow-key choice and the pointer count separately, so two cards can be lit at once. An
    // empty optional equals no index, and the cast needs the first three hover values to follow
    // the card order.
    const bool highlighted =
        d.highlight == j || d.hover == static_cast<PasteConflictHover>(static_cast<std::uint8_t>(j));
    draw_card(c, t, card, t.options[j], highlighted, a2);
  }
  // There is a row only when more items follow this question; otherwise no box is drawn.
  if (const auto row = conflict_apply_all_rect(d, c.width, c.height)) draw_apply_all(c, d, conflict_moved(*row, dx), body, a2);

  const Rect cancel = conflict_moved(conflict_cancel_batch_rect(d, c.width, c.height), dx);
  // The danger tint lies behind the label and shows on hover only; at rest the button is just its
  // text.
  if (d.hover == PasteConflictHover::cancel_batch) {
    c.list().rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::danger], 0.22F * a2), cancel.x,
                                                cancel.y, cancel.width, cancel.height, 6));
  }
  draw_text_centered(c.list(), t.label_cancel_batch, gpu::scale_alpha(p[PaletteRole::danger], a2), c.pixel_size,
                     cancel.x, cancel.width, cancel.y + 0.68F * cancel.height);
  close_modal_frame(c);
}

}  // namespace quorin::ui
