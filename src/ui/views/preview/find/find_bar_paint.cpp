/*
 * Paints the find bar over its panel from the state, the labels and the stored search options.
 * draw_find_bar asks the layout code for the rectangles, blocks hover beneath the bar, and then
 * pushes background, field, count, toggles and buttons in that order inside one clip. The count's
 * wording is decided by find_count; only its placing happens here.
 */
#include "ui/views/preview/find/find_bar_paint.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "store/settings/settings_table.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/kit/paint/label_centered.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/vector_icons.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

// The find bar's own labels among the shared toggle labels.
constexpr std::size_t kToggleLabels[] = {2, 3, 4};  // "Aa", "ab", ".*"

// The options are read from the settings store, not from the bar's state. The index follows the
// order of FindBarLayout::toggles, and anything past 1 reads as the expression option.
bool option_on(std::size_t toggle) {
  switch (toggle) {
    case 0: return store::find_match_case();
    case 1: return store::find_whole_word();
    default: return store::find_use_regex();
  }
}

void draw_count(gpu::DrawList& list, const FindBarPaint& p, const FindBarLayout& l, std::uint16_t glyph) {
  const FindCount count = find_count(p.bar, p.content_incomplete);
  const store::ThemePalette& pal = store::theme_palette();
  // Text is centred by eye: the baseline lies 0.35 of the font size below the field's middle,
  // rounded to a whole pixel. A middle at 25 with a 14 px font gives 29.9, so 30.
  const float baseline = std::round(l.field.y + l.field.height / 2 + p.font_size * 0.35F);
  const float right = l.count_x + l.count_width;
  switch (count.kind) {
    case FindCount::Kind::Hidden: return;
    case FindCount::Kind::Invalid:
    case FindCount::Kind::NoResults: {
      const text::TextLayout& label = count.kind == FindCount::Kind::Invalid ? p.labels.preview_find_bad_regex
                                                                             : p.labels.preview_find_no_results;
      // Placed as if at most 64 px wide; a longer text runs on to the right.
      const float width = std::min(text::text_width(label), 64.0F);
      // A bad expression stands out in the danger colour, while a search without results stays as
      // dim as a number.
      const PaletteRole role = count.kind == FindCount::Kind::Invalid ? PaletteRole::danger : PaletteRole::text_dim;
      draw_text_buffer(list, label, pal[role], glyph, right - width, baseline);
      return;
    }
    case FindCount::Kind::Number: break;
  }
  // The plus is a label of its own, not part of the number string. Its width is taken off first,
  // so that \"3/12\" ends where the plus begins and the pair still ends at the right edge; without
  // a plus the number itself ends there.
  const float plus_width = count.plus ? text::text_width(p.labels.plus) : 0.0F;
  const float end = right - plus_width;
  const float width = digit_string_width(count.number, p.labels.digits, p.labels.slash);
  paint_digit_string(list, count.number, p.labels.digits, p.labels.slash, pal[PaletteRole::text_dim], glyph,
                     end - width, baseline);
  if (count.plus) draw_text_buffer(list, p.labels.plus, pal[PaletteRole::text_dim], glyph, end, baseline);
}

}  // namespace

void draw_find_bar(gpu::FrameLayers& layers, std::size_t layer, const FindBarPaint& p) {
  const std::optional<Rect> bar = find_bar_rect(p.panel);
  // Leaves before any hover is blocked or clip pushed, so a panel without room for the bar is
  // untouched.
  if (!bar) return;
  const FindBarLayout l = find_bar_layout(*bar);
  const store::ThemePalette& pal = store::theme_palette();
  // Rounded to whole pixels and held to at least 1, which also keeps a zero, negative or NaN font
  // size from reaching the cast to an unsigned type.
  const auto glyph = static_cast<std::uint16_t>(std::max(1.0F, std::round(p.font_size)));
  occlude_hover(bar->x, bar->y, bar->width, bar->height);
  // Paired with the pop at the end; a return added in between would leave the clip on the layer.
  gpu::push_clip_rect(layers, layer, bar->x, bar->y, bar->width, bar->height);
  gpu::DrawList& list = layers.layers[layer];
  // The border is a full rectangle with the background laid 1 px inside it, the radius going from
  // 8 to 7 to match.
  list.rects.push_back(gpu::rect_instance(pal[PaletteRole::border], bar->x, bar->y, bar->width, bar->height, 8));
  list.rects.push_back(
      gpu::rect_instance(pal[PaletteRole::bg_float], bar->x + 1, bar->y + 1, bar->width - 2, bar->height - 2, 7));
  list.rects.push_back(
      gpu::rect_instance(pal[PaletteRole::bg_content], l.field.x, l.field.y, l.field.width, l.field.height, 5));
  draw_text_field(list, p.bar.query,
                  TextFieldPaint{.text_color = pal[PaletteRole::text],
                                 .placeholder_color = pal[PaletteRole::text_dim],
                                 .selection_color = pal[PaletteRole::accent_tint],
                                 .x = l.text_x,
                                 .centre_y = l.field.y + l.field.height / 2,
                                 .width = l.text_width,
                                 .placeholder = &p.labels.preview_find_placeholder,
                                 .ellipsis = &p.labels.ellipsis,
                                 .glyph_size = glyph,
                                 .focused = p.bar.focused});
  // Goes over the right end of the field, in the space that text_width leaves free.
  draw_count(list, p, l, glyph);
  if (l.toggles_shown) {
    // Same order as l.toggles and option_on, since one index serves all three.
    constexpr FindBarPart kParts[] = {FindBarPart::MatchCase, FindBarPart::WholeWord, FindBarPart::Regex};
    for (std::size_t i = 0; i < 3; ++i) {
      const bool on = option_on(i);
      const Rect& r = l.toggles[i];
      // An option that is on keeps its accent tint under the pointer; the hover tint shows only on
      // one that is off.
      if (on || p.bar.hovered == kParts[i]) {
        list.rects.push_back(gpu::rect_instance(pal[on ? PaletteRole::accent_tint : PaletteRole::hover_tint], r.x, r.y,
                                                r.width, r.height, 6));
      }
      draw_label_centered(list, p.labels.toggle_boxes[kToggleLabels[i]], r,
                          pal[on ? PaletteRole::text : PaletteRole::text_dim]);
    }
  }
  const bool any = match_count(p.bar.results) > 0;
  // The rectangles are references into l, which outlives this array.
  const struct {
    const Rect& rect;
    FindBarPart part;
    VectorIcon icon;
    bool dimmed;
  } buttons[] = {{l.previous, FindBarPart::Previous, VectorIcon::ArrowUp, !any},
                 {l.next, FindBarPart::Next, VectorIcon::ArrowDown, !any},
                 {l.close, FindBarPart::Close, VectorIcon::Cross, false}};
  for (const auto& b : buttons) {
    // Hover is tested apart from dimming, so previous and next still light up when there are no
    // matches to step through.
    if (p.bar.hovered == b.part) {
      list.rects.push_back(
          gpu::rect_instance(pal[PaletteRole::hover_tint], b.rect.x, b.rect.y, b.rect.width, b.rect.height, 6));
    }
    const gpu::Color colour = b.dimmed ? gpu::scale_alpha(pal[PaletteRole::text], 0.6F) : pal[PaletteRole::text];
    draw_vector_icon_centered(list, static_cast<std::uint8_t>(b.icon), b.rect.x, b.rect.y, b.rect.width,
                              b.rect.height, colour, static_cast<float>(glyph));
  }
  gpu::pop_clip(layers, layer);
}

}  // namespace quorin::ui
