/*
 * Measures and draws the key reference card, a two-column list of key sections over a dimmed
 * window. The layout finds shared column widths and the height of each column, the card rectangle
 * adds margins around them, and drawing walks the sections with the same column choice and section
 * heights. A change to either must therefore keep measuring and drawing in agreement. The
 * animation progress affects only opacity and the panel's size, not where the text goes.
 */
#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/overlays/toplayer/top_layer_paint.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kRowPitch = 21.0F;
constexpr float kSectionHead = 25.0F;
constexpr float kKeyGap = 14.0F;
constexpr float kColumnGap = 40.0F;
constexpr float kReferenceInset = 22.0F;
constexpr float kFirstSectionTop = 43.0F;

// Sections 0, 1 and 3 go left, 2, 4 and 5 right.
std::size_t column_of(std::size_t section) { return section == 0 || section == 1 || section == 3 ? 0 : 1; }

// Five rows take 5 * 21 + 25 = 130 px.
float section_height(const VimReferenceSection& s) {
  return static_cast<float>(s.rows.size()) * kRowPitch + kSectionHead;
}

// The open animation grows the card from its centre: 0.92 closed, 1 open.
Rect zoomed_from_centre(const Rect& r, float progress) {
  // Progress 0.5 gives a scale of 0.96, so a card 500 px wide is drawn 480 px wide and starts 10
  // px further right.
  const float s = 0.92F + 0.08F * std::clamp(progress, 0.0F, 1.0F);
  const float w = r.width * s, h = r.height * s;
  return Rect{r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

}  // namespace

KeyReferenceLayout key_reference_layout(const std::vector<VimReferenceSection>& sections) {
  KeyReferenceLayout out;
  if (sections.empty()) return out;
  float widest_description = 0;
  for (const VimReferenceSection& s : sections) {
    for (const VimReferenceRow& row : s.rows) {
      out.widest_key = std::max(out.widest_key, row.keys.width);
      widest_description = std::max(widest_description, row.description.width);
    }
  }
  // Both columns use the same widest key and description, so they are equally wide whatever their
  // own texts need.
  out.column_width = out.widest_key + kKeyGap + widest_description;
  // Adds to the default heights of 28: a column with sections of three and five rows comes to 28 +
  // 88 + 130 = 246.
  for (std::size_t i = 0; i < sections.size(); ++i) out.heights[column_of(i)] += section_height(sections[i]);
  return out;
}

Rect key_reference_card(const VimReferenceTexts& texts, float sw, float sh) {
  const KeyReferenceLayout l = key_reference_layout(texts.sections);
  const float title = texts.title.layout.runs.empty() ? 44.0F : texts.title.width + 44.0F;
  // The 84 px are the two 22 px insets plus the 40 px column gap. A title wider than both columns
  // widens the card instead.
  const float w = std::max(2 * l.column_width + 84.0F, title);
  const float h = std::max(l.heights[0], l.heights[1]) + 114.0F;
  // On a surface smaller than the card the origin stays at 0, so the top left remains visible and
  // the excess runs off the right and bottom.
  return Rect{std::round(std::max(0.0F, (sw - w) / 2)), std::round(std::max(0.0F, (sh - h) / 2)), w, h};
}

void draw_key_reference(const TopLayerPaint& p, const VimKeyReference& reference) {
  if (!reference.texts) return;
  const VimReferenceTexts& texts = *reference.texts;
  const float t = std::clamp(reference.progress, 0.0F, 1.0F);
  // Text appears later than the panel: its alpha is 0 up to progress 0.35, 0.5 at 0.675 and 1 at
  // 1.
  const float s = std::clamp((reference.progress - 0.35F) / 0.65F, 0.0F, 1.0F);
  p.layer.rects.push_back(
      gpu::rect_instance(gpu::scale_alpha(gpu::Color::from_bytes(0, 0, 0, 0x8C), t), 0, 0, p.width, p.height, 0));
  const Rect card = key_reference_card(texts, p.width, p.height);
  // Only the panel is zoomed. The texts below are placed from the full-size card and stay put
  // while it grows.
  p.panel(zoomed_from_centre(card, reference.progress), 10, PaletteRole::bg_content, t);
  occlude_hover(0, 0, p.width, p.height);

  const KeyReferenceLayout l = key_reference_layout(texts.sections);
  draw_text_buffer(p.layer, texts.title.layout, p.color(PaletteRole::text, s), p.glyph_size, card.x + kReferenceInset,
                   card.y + 36.28F);
  float tops[2] = {card.y + kFirstSectionTop, card.y + kFirstSectionTop};
  for (std::size_t i = 0; i < texts.sections.size(); ++i) {
    const VimReferenceSection& section = texts.sections[i];
    const std::size_t column = column_of(i);
    const float x = card.x + kReferenceInset + static_cast<float>(column) * (l.column_width + kColumnGap);
    // A reference, so the advance at the end of the loop is kept for the next section in the same
    // column.
    float& top = tops[column];
    draw_text_buffer(p.layer, section.heading.layout, p.color(PaletteRole::text_dim, s), p.glyph_size, x,
                     top + 28.28F);
    float row_top = top + 39.0F;
    for (const VimReferenceRow& row : section.rows) {
      draw_text_buffer(p.layer, row.keys.layout, p.color(PaletteRole::on_accent_text, s), p.glyph_size,
                       x + l.widest_key - row.keys.width, row_top);
      draw_text_buffer(p.layer, row.description.layout, p.color(PaletteRole::text_2, s), p.glyph_size,
                       x + l.widest_key + kKeyGap, row_top);
      row_top += kRowPitch;
    }
    top += section_height(section);
  }
  draw_text_buffer(p.layer, texts.close_hint.layout, p.color(PaletteRole::text_dim, s), p.glyph_size,
                   card.x + kReferenceInset, card.y + card.height - 28.72F);
}

}  // namespace quorin::ui
