/*
 * Paints the layout template dialog from its state and changes nothing in that state. The entry
 * function first checks that there is something to show, then opens the clipped modal frame, draws
 * title, captions, shape tiles, preview panes, folder row and buttons, and closes the frame again.
 * The main boxes come from the template rect functions that paint and hit test share, so a changed
 * position belongs there and not here. One small bundle of references hands the dialog, its texts,
 * the canvas and the content fade to the helpers.
 */
#include "ui/overlays/dialogs/layout_template_dialog_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "store/layouts/layout_presets.h"
#include "store/settings/look_settings.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/overlays/dialogs/modal_geometry.h"
#include "ui/overlays/dialogs/modal_paint.h"

namespace quorin::ui {

namespace {

using Role = store::PaletteEntry;

// Valid for one draw call only, as it refers to the dialog, texts and canvas without owning them.
// Colours made by colour() already carry the content fade a2, so helpers pass a scale only to dim
// something further.
struct Paint {
  const LayoutTemplateDialog& d;
  const LayoutTemplateTexts& t;
  const OverlayCanvas& c;
  float a2 = 0;

  gpu::Color colour(Role role, float scale = 1) const { return gpu::scale_alpha(c.palette[role], scale * a2); }
  void fill(Role role, const Rect& r, float radius) const {
    c.list().rects.push_back(gpu::rect_instance(colour(role), r.x, r.y, r.width, r.height, radius));
  }
  void outline(const Rect& r, float radius) const {
    gpu::outline_into(colour(Role::accent), c.list().rects, r.x, r.y, r.width, r.height, 1, radius);
  }
  void line(const text::TextLayout& text, float x, float width, float baseline, gpu::Color colour) const {
    draw_modal_line(c, text, t.ellipsis, x, width, baseline, colour);
  }
  // The index tells tiles and panes apart; for the other parts the default 0 must equal the index
  // stored in the hover.
  bool hovered(TemplatePart part, std::size_t index = 0) const {
    return d.hover && d.hover->part == part && d.hover->index == index;
  }
};

void draw_tiles(const Paint& p) {
  for (std::size_t k = 0; k < store::kLayoutPresetCount; ++k) {
    const Rect r = template_shape_tile_rect(p.d, p.c.width, p.c.height, k);
    const bool selected = k == p.d.preset;
    const bool hovered = p.hovered(TemplatePart::shape, k);
    if (selected) {
      p.fill(Role::accent_tint, r, 6);
      p.outline(r, 6);
    } else if (hovered) {
      p.fill(Role::accent_wash, r, 6);
    }
    // A fifth of the shorter side, at most 5 px: a tile of 60 by 20 px gets 4, one of 60 by 40 px
    // gets 5.
    const float m = std::min(0.2F * r.height, std::min(0.2F * r.width, 5.0F));
    const Rect in{r.x + m, r.y + m, r.width - 2 * m, r.height - 2 * m};
    const Role ink = selected ? Role::on_accent_text : hovered ? Role::text : Role::text_2;
    for (const store::PresetRect& u : store::layout_preset_rects(k)) {
      // Preset rects are fractions of the inner area. Taking half a pixel off each side leaves a 1
      // px gap between neighbours, and the floor of 1 px keeps a thin pane visible.
      p.fill(ink,
             Rect{in.x + u.x * in.width + 0.5F, in.y + u.y * in.height + 0.5F, std::max(u.w * in.width - 1, 1.0F),
                  std::max(u.h * in.height - 1, 1.0F)},
             1);
    }
  }
}

void draw_preview_pane(const Paint& p, std::size_t j, const Rect& r, float line) {
  const bool selected = j == clamp_template_pane_index(p.d.preset, p.d.pane);
  p.fill(selected ? Role::accent_tint : p.hovered(TemplatePart::pane, j) ? Role::accent_wash : Role::bg_content, r, 4);
  if (selected) p.outline(r, 4);
  // The rects follow the shape while the texts come from the last refresh, so a pane that has no
  // texts gets just its background.
  if (j >= p.d.panes.size()) return;
  const TemplatePaneTexts& texts = p.d.panes[j];
  // The badge needs 7 + 15 + 7 px across and 7 + 15 px down. Without it the name still starts 28
  // px in.
  if (r.width > 29 && r.height > 22) {
    p.fill(selected ? Role::accent : Role::bg_chrome, Rect{r.x + 7, r.y + 7, 15, 15}, 3);
    draw_text_centered(p.c.list(), p.t.digits[j], p.colour(selected ? Role::on_accent_text : Role::text_dim),
                       p.c.pixel_size, r.x + 7, 15, r.y + 7 + 11.7F);
  }
  // An empty path counts as assigned too, since only a missing value stands for the home folder.
  const bool assigned = p.d.folders[j].has_value();
  p.line(texts.name, r.x + 28, std::max(r.width - 35, 0.0F), r.y + 18.7F,
         p.colour(assigned ? Role::on_accent_text : Role::text_dim));
  // The path line starts 22 px down and keeps 7 px free below it: with a line of 21 px the pane
  // must be higher than 50 px.
  if (r.height > 29 + line) {
    const float width = std::max(r.width - 14, 0.0F);
    const text::TextLayout& path = text::text_width(texts.full) <= width ? texts.full : texts.short_form;
    p.line(path, r.x + 7, width, r.y + 22 + 0.78F * line, p.colour(Role::text_dim, 0.9F));
  }
}

void draw_folder_row(const Paint& p) {
  const float w = p.c.width;
  const float h = p.c.height;
  const Rect row = template_folder_row_rect(p.d, w, h);
  const float baseline = row.y + 0.68F * 26;
  p.line(p.d.pane_label, row.x, row.width, baseline, p.colour(Role::text_dim));
  const Rect browse = template_browse_rect(p.d, w, h);
  float leftmost = browse.x;
  if (const auto home = template_use_home_rect(p.d, w, h)) {
    draw_option_pill(p.c.list(), p.c.palette, *home, p.t.use_home, p.hovered(TemplatePart::use_home), p.a2,
                     p.c.pixel_size);
    leftmost = home->x;
  }
  draw_option_pill(p.c.list(), p.c.palette, browse, p.t.browse, p.hovered(TemplatePart::browse), p.a2,
                   p.c.pixel_size);
  const float x = row.x + text::text_width(p.d.pane_label) + 8;
  // The folder gets what is left between the label and the leftmost pill: with x at 158 and that
  // pill at 400 it is 400 - 6 - 158 = 236 px. If the full text is wider, the short form is used,
  // and line() cuts that as well when needed.
  const float width = std::max(leftmost - 6 - x, 0.0F);
  const text::TextLayout& folder = text::text_width(p.d.folder_full) <= width ? p.d.folder_full : p.d.folder_short;
  p.line(folder, x, width, baseline, p.colour(Role::text));
}

}  // namespace

void draw_layout_template_dialog(const LayoutTemplateDialog& d, const OverlayCanvas& c) {
  // This has to stay ahead of open_modal_frame: the texts are dereferenced below, and a return
  // after the clip is pushed would leave it in place.
  if (!overlay_piece_shown(d.progress, d.open) || !d.texts) return;
  const LayoutTemplateTexts& t = *d.texts;
  const OverlayFade fade = overlay_fade(d.progress);
  const Paint p{.d = d, .t = t, .c = c, .a2 = fade.content};
  const Rect r = template_dialog_rect(d, c.width, c.height);
  // Only the panel takes the zoomed rect; the contents are laid out in the final rect and just
  // fade.
  open_modal_frame(c, r, zoom_rect_centered(r, d.progress), fade.frame);
  draw_modal_title(c, r, t.title, t.ellipsis, p.a2);
  const float title_end = r.x + 20 + text::text_width(t.title) + 10;
  p.line(d.summary, title_end, std::max(r.x + r.width - 20 - title_end, 0.0F), r.y + 18 + 18.72F,
         p.colour(Role::text_dim));

  const Rect body = modal_content_rect(r);
  const Rect preview = template_preview_rect(d, c.width, c.height);
  const float caption = body.y + 12.96F;
  p.line(t.cap_shape, body.x, std::max(preview.x - 14 - body.x, 0.0F), caption, p.colour(Role::text_dim));
  p.line(t.cap_dirs, preview.x, preview.width, caption, p.colour(Role::text_dim));
  draw_tiles(p);

  p.fill(Role::bg_chrome, preview, 6);
  const float line = c.ui_font_size + 8 * store::spacing();
  const std::vector<Rect> panes = template_preview_pane_rects(d, c.width, c.height);
  for (std::size_t j = 0; j < panes.size(); ++j) draw_preview_pane(p, j, panes[j], line);
  draw_folder_row(p);

  const Rect cancel = template_cancel_rect(d, c.width, c.height);
  // 46 is the button height of 30 plus the 16 below it, and 20.4 is 0.68 of 30, which sets the
  // hint on a line with the button labels.
  p.line(t.hint, body.x, std::max(cancel.x - 12 - body.x, 0.0F), r.y + r.height - 46 + 20.4F,
         p.colour(Role::text_dim, 0.9F));
  draw_dialog_button(c.list(), c.palette, cancel, t.cancel, false, p.hovered(TemplatePart::cancel), p.a2, true,
                     c.pixel_size);
  draw_dialog_button(c.list(), c.palette, template_create_rect(d, c.width, c.height), t.create, true,
                     p.hovered(TemplatePart::create), p.a2, true, c.pixel_size);
  close_modal_frame(c);
}

}  // namespace quorin::ui
