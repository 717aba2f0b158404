/*
 * Keeps a preview tab's words shaped between frames and paints them. follow_preview_tab_body
 * updates the PreviewTabBody, and draw_preview_tab_body only reads what that call left there.
 * Drawing depends on whether an item is shown: over an item only the two gone states paint, and
 * without one the message and its lines do.
 */
#include "ui/views/file_view/preview_tab_body.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "text/shape_text.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

// The left edge of a label centred in the area, never closer than `inset`
// to the area's left edge.
float centred_x(const text::TextLayout& label, const Rect& area, float inset) {
  // A label too wide to centre starts at the inset: 190 px in an area of 200 with inset 12 would
  // centre at 5 but starts at 12.
  return std::max(area.x + (area.width - text::text_width(label)) / 2.0F, area.x + inset);
}

}  // namespace

bool follow_preview_tab_body(PreviewTabBody& body, PlaceholderStatus status, const PlaceholderFacts& facts,
                             float font_size, text::FontContext& fonts) {
  const std::optional<PlaceholderTexts> texts = placeholder_texts(status, facts);
  const std::string key = texts ? placeholder_key(font_size, *texts) : std::string();
  // The status is compared as well because None and Cleared share the empty key. The key covers
  // font size, title and lines, so a change in any of them shapes everything again.
  if (body.status == status && body.key == key) return false;
  body.status = status;
  body.key = key;
  body.message.reset();
  body.extra_lines.clear();
  if (texts) {
    if (!texts->title.empty()) body.message = text::shape_ui_label(fonts, texts->title);
    for (const std::string& line : texts->lines) body.extra_lines.push_back(text::shape_ui_label(fonts, line));
  }
  return true;
}

void draw_preview_tab_body(gpu::FrameLayers& layers, std::size_t layer, const PreviewBodyPaint& p) {
  const Rect& a = p.area;
  // The negated form also returns for a NaN size.
  if (!(a.width > 0) || !(a.height > 0)) return;
  const store::ThemePalette& palette = store::theme_palette();
  gpu::DrawList& list = layers.layers[layer];
  const PreviewTabBody& body = p.body;
  // An area at y 100 and 500 high with 20 px lines gives 100 + 190 + 6 = 296; the extra lines then
  // follow at 322 and 342.
  const float middle = a.y + 0.38F * a.height + 0.3F * p.line;
  if (p.shows_item) {
    if (body.status == PlaceholderStatus::SourceGone) {
      list.rects.push_back(
          gpu::rect_instance(gpu::scale_alpha(palette[PaletteRole::danger], 0.9F), a.x, a.y, a.width, 28.0F, 0));
      if (body.message) {
        draw_text_buffer(list, *body.message, palette[PaletteRole::bg_chrome], p.glyph_key,
                         centred_x(*body.message, a, 8.0F), a.y + 19.6F);
      }
    } else if (body.status == PlaceholderStatus::FileGone) {
      list.rects.push_back(
          gpu::rect_instance(gpu::scale_alpha(palette[PaletteRole::danger], 0.6F), a.x, a.y, a.width, a.height, 0));
      if (body.message) {
        draw_text_buffer(list, *body.message, palette[PaletteRole::text], p.glyph_key, centred_x(*body.message, a, 8.0F),
                         middle);
      }
    }
    return;
  }
  if (!body.message) return;
  const float inset = 12.0F * store::spacing();
  // Cuts off labels that overrun the area. Every path after this push must reach the pop_clip
  // below, or the clip stays on the layer.
  gpu::push_clip_rect(layers, layer, a.x, a.y, a.width, a.height);
  draw_text_buffer(list, *body.message, palette[PaletteRole::text], p.glyph_key, centred_x(*body.message, a, inset),
                   middle);
  float y = middle + 1.3F * p.line;
  for (const text::TextLayout& line : body.extra_lines) {
    draw_text_buffer(list, line, palette[PaletteRole::text_dim], p.glyph_key, centred_x(line, a, inset), y);
    y += p.line;
  }
  gpu::pop_clip(layers, layer);
}

}  // namespace quorin::ui
