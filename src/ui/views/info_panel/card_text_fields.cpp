/*
 * Paints the text fields that lie over a preview card: the password prompt and the page-number
 * field. `draw_card_text_fields` decides which of them apply, and each painter then finds its card
 * from the pane's current geometry and draws nothing if there is none. The card may be the whole
 * tab content or the info panel, whose rectangle is relative to the pane and has to be shifted by
 * the pane's origin.
 */
#include "ui/views/info_panel/card_text_fields.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "text/font_context.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/preview/page_layouts.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

const text::TextLayout& line_label(const SharedLabels& labels, PasswordLine line) {
  switch (line) {
    case PasswordLine::Verifying: return labels.pdf_password_verifying;
    case PasswordLine::Wrong: return labels.pdf_password_wrong;
    case PasswordLine::ArchivePrompt: return labels.archive_password_prompt;
    // The PDF prompt leaves the switch and shares the final return, so the function has a label to
    // return for every value.
    case PasswordLine::PdfPrompt: break;
  }
  return labels.pdf_password_prompt;
}

// `fields.password` must not be null here; `draw_card_text_fields` checks it before calling.
void draw_password_box(const CardTextFields& fields, gpu::FrameLayers& layers, std::size_t layer,
                       const Pane& pane, const Rect& pane_rect, std::uint16_t glyph_key) {
  const PreviewPasswordPrompt& prompt = *fields.password;
  const std::optional<Rect> card = password_card_rect(pane, pane_rect, prompt.path);
  if (!card) return;
  const std::optional<PasswordPanel> l = password_panel_layout(*card);
  if (!l) return;
  const store::ThemePalette& p = store::theme_palette();
  gpu::DrawList& list = layers.layers[layer];
  list.rects.push_back(
      gpu::rect_instance(p[PaletteRole::bg_content], l->panel.x, l->panel.y, l->panel.width, l->panel.height, 8));
  list.rects.push_back(gpu::rect_instance(p[PaletteRole::bg_chrome], l->box.x, l->box.y, l->box.width, l->box.height, 6));
  const PasswordLineChoice choice = password_line(prompt);
  const text::TextLayout& line = line_label(fields.labels, choice.line);
  const float max_width = std::max(l->panel.width - 32.0F, 0.0F);
  // The line is centred by the width it will really take up, so a long one is counted at its cut
  // length. With a box at x 100 that is 300 wide, a text of 120 starts at 190.
  const float shown = std::min(text::text_width(line), max_width);
  draw_text_truncated(list, line, fields.labels.ellipsis, p[choice.danger ? PaletteRole::danger : PaletteRole::text],
                      glyph_key, l->box.x + (l->box.width - shown) / 2.0F, max_width, l->panel.y + 16.0F + 12.0F);
  draw_text_field(list, prompt.field,
                  TextFieldPaint{.text_color = p[PaletteRole::text],
                                 .placeholder_color = p[PaletteRole::text_dim],
                                 .selection_color = p[PaletteRole::accent_tint],
                                 .x = l->box.x + 8.0F,
                                 .centre_y = l->box.y + l->box.height / 2.0F,
                                 .width = std::max(l->box.width - 16.0F, 0.0F),
                                 .placeholder = &fields.labels.pdf_password_placeholder,
                                 .ellipsis = &fields.labels.ellipsis,
                                 .glyph_size = glyph_key,
                                 .focused = prompt.focused});
}

// Needs a non-null `fields.page_jump` and a page count above 0, both checked by the caller below.
void draw_page_jump(const CardTextFields& fields, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                    const Rect& pane_rect, std::uint16_t glyph_key) {
  const std::optional<PaneViewGeometry> g = pane_view_geometry_at(pane, pane_rect);
  const std::optional<Rect> panel = g ? info_panel_rect(active_tab(pane), *g) : std::nullopt;
  if (!panel) return;
  const Rect card{pane_rect.x + panel->x, pane_rect.y + panel->y, panel->width, panel->height};
  const PageIndicator at =
      page_indicator(fields.labels.digits, fields.labels.slash, card, fields.page_count, store::font_size());
  // The indicator is white on black whatever the theme; only the selection colour comes from the
  // palette.
  const gpu::Color white{0xFFFFFFFFu};
  gpu::push_clip_rect(layers, layer, card.x, card.y, card.width, card.height);
  gpu::DrawList& list = layers.layers[layer];
  const Rect& box = at.box;
  const Rect& field = at.field;
  list.rects.push_back(gpu::rect_instance(gpu::Color{0xFF000000u}, box.x, box.y, box.width, box.height, 0.3F * box.height));
  // The plate starts 4 left of the field and keeps its width, while the text is 8 narrower, which
  // leaves 4 on both sides: a field at x 100 and 60 wide has its plate from 96 to 156 and its text
  // from 100 to 152.
  list.rects.push_back(gpu::rect_instance(white.with_alpha(0x1f), field.x - 4.0F, box.y + 4.0F, field.width,
                                          box.height - 8.0F, 4));
  const float centre = box.y + box.height / 2.0F;
  draw_text_field(list, fields.page_jump->field,
                  TextFieldPaint{.text_color = white,
                                 .placeholder_color = white.with_alpha(0x80),
                                 .selection_color = store::theme_palette()[PaletteRole::accent],
                                 .x = field.x,
                                 .centre_y = centre,
                                 .width = std::max(field.width - 8.0F, 0.0F),
                                 .placeholder = &fields.labels.ellipsis,
                                 .ellipsis = &fields.labels.ellipsis,
                                 .glyph_size = glyph_key,
                                 .focused = true});
  // The total follows the field as a slash and digits, such as "/12" for twelve pages, starting 6
  // past the field's right edge.
  paint_digit_string(list, "/" + std::to_string(fields.page_count), fields.labels.digits, fields.labels.slash, white,
                     glyph_key, field.x + field.width + 6.0F, centre + 5.0F);
  gpu::pop_clip(layers, layer);
}

}  // namespace

std::optional<PasswordPanel> password_panel_layout(const Rect& card) {
  const std::optional<Rect> box = card_overlay_bar_rect(card);
  if (!box) return std::nullopt;
  // The panel leaves 16 on each side of the card within fixed limits: a card 300 wide gives 268
  // and one 500 wide gives 380. A card 100 wide still gets 160, so the centred panel reaches 30
  // beyond it on both sides.
  const float width = std::clamp(card.width - 32.0F, 160.0F, 380.0F);
  // A card 100 high gives a panel of 84; from a card height of 140 upwards it stays at 124.
  const float height = std::min(card.height - 16.0F, 124.0F);
  const Rect panel{std::round(card.x + (card.width - width) / 2.0F), std::round(card.y + (card.height - height) / 2.0F),
                   width, height};
  return PasswordPanel{.panel = panel, .box = *box};
}

PasswordLineChoice password_line(const PreviewPasswordPrompt& prompt) {
  // A running check takes precedence over an earlier failure, but the danger flag is carried
  // along, so the line keeps the danger colour while another password is tried.
  if (prompt.verifying) return {PasswordLine::Verifying, prompt.wrong};
  if (prompt.wrong) return {PasswordLine::Wrong, true};
  return {prompt.archive ? PasswordLine::ArchivePrompt : PasswordLine::PdfPrompt, false};
}

std::optional<Rect> password_card_rect(const Pane& pane, const Rect& pane_rect, std::string_view path) {
  const std::optional<PaneViewGeometry> g = pane_view_geometry_at(pane, pane_rect);
  if (!g) return std::nullopt;
  const Tab& tab = active_tab(pane);
  // When the tab's own location is the prompted path, the card is the tab's whole content area;
  // for another path it is the info panel.
  if (tab.location == path) return tab_content_area(pane, pane_rect);
  std::optional<Rect> panel = info_panel_rect(tab, *g);
  if (!panel) return std::nullopt;
  // The panel is relative to the pane, so the pane's origin is added to match the coordinates the
  // painters draw in.
  panel->x += pane_rect.x;
  panel->y += pane_rect.y;
  return panel;
}

void draw_card_text_fields(const CardTextFields& fields, gpu::FrameLayers& layers, std::size_t layer,
                           const Pane& pane, const Rect& pane_rect, std::uint16_t glyph_key) {
  // The functions called below read the active tab, which a pane without tabs does not have.
  if (pane.tabs.empty()) return;
  if (fields.password != nullptr) draw_password_box(fields, layers, layer, pane, pane_rect, glyph_key);
  // The page field is drawn only in the pane it was opened for, and not while the page count is 0.
  if (fields.page_jump != nullptr && fields.page_jump->pane_id == pane.id && fields.page_count > 0) {
    draw_page_jump(fields, layers, layer, pane, pane_rect, glyph_key);
  }
}

}  // namespace quorin::ui
