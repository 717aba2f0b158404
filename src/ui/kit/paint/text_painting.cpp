/*
 * Turns shaped text into glyph instances at the end of a draw list: whole, line by line, centred,
 * or cut with an ellipsis. The cutting functions walk the layout in clusters and compare cluster
 * edges, which are relative to the layout's own start, with the room they have. A cut label also
 * passes through the hover recorder, which writes to the shared label hover state while drawing
 * goes on. Ink centring is separate: it shapes a label and measures its outlines through FreeType.
 */
#include "ui/kit/paint/text_painting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <freetype/freetype.h>

#include "store/settings/settings_table.h"
#include "text/face_table.h"
#include "text/shape_text.h"
#include "ui/kit/paint/label_hover.h"

namespace quorin::ui {

namespace {

void set_color(gpu::GlyphInstance& g, gpu::Color color) {
  const auto c = gpu::unpack_rgba(color);
  g.r = c[0];
  g.g = c[1];
  g.b = c[2];
  g.a = c[3];
}

float right_edge(const text::PlacedGlyph& g) { return g.x + g.advance; }

// The glyphs of one character as shaping grouped them (a letter with its
// marks, a ligature): consecutive glyphs made from the same bytes. A cut
// keeps or drops such a group whole.
struct Cluster {
  std::size_t begin = 0;
  std::size_t end = 0;
  float left = 0;
  float right = 0;
};
// Calls `visit` with each cluster in order, until it returns false;
// nothing is stored, so cutting a label allocates nothing.
template <class Visit>
void each_cluster(const text::TextLayout& layout, Visit&& visit) {
  const auto& glyphs = layout.glyphs;
  for (std::size_t i = 0; i < glyphs.size();) {
    Cluster c{i, i + 1, glyphs[i].x, right_edge(glyphs[i])};
    // A mark can sit left of its base or reach past its advance, so the edges are the least left
    // and greatest right of the group, not those of its first and last glyph.
    for (; c.end < glyphs.size() && glyphs[c.end].start == glyphs[i].start; ++c.end) {
      c.left = std::min(c.left, glyphs[c.end].x);
      c.right = std::max(c.right, right_edge(glyphs[c.end]));
    }
    if (!visit(c)) return;
    // `c.end` is at least `i + 1`, so the walk always moves on and no glyph is visited twice.
    i = c.end;
  }
}

std::vector<Cluster> clusters_of(const text::TextLayout& layout) {
  std::vector<Cluster> out;
  each_cluster(layout, [&](const Cluster& c) {
    out.push_back(c);
    return true;
  });
  return out;
}

}  // namespace

gpu::GlyphInstance glyph_instance(const text::PlacedGlyph& glyph, gpu::Color color, std::uint16_t pixel_size,
                                  float origin_x, float origin_y) {
  gpu::GlyphInstance g;
  g.face = glyph.face;
  g.glyph_id = glyph.glyph_id;
  g.x = origin_x + glyph.x;
  // The glyph's own vertical offset loses its fraction, towards zero (-1.7 becomes -1), while x
  // keeps its fraction.
  g.y = origin_y + std::trunc(glyph.y);
  set_color(g, color);
  g.pixel_size = pixel_size;
  return g;
}

void draw_text_buffer(gpu::DrawList& list, const text::TextLayout& layout, gpu::Color color, std::uint16_t pixel_size,
                      float x, float y) {
  for (const auto& run : layout.runs) {
    for (const auto& glyph : layout.run_glyphs(run)) list.glyphs.push_back(glyph_instance(glyph, color, pixel_size, x, y));
  }
}

void draw_text_lines(gpu::DrawList& list, const text::TextLayout& layout, gpu::Color color, std::uint16_t pixel_size,
                     float x, float first_baseline) {
  if (layout.runs.empty()) return;
  const float first = layout.runs.front().baseline;
  for (const auto& run : layout.runs) {
    // Only the distance from the first run counts: with run baselines 12 and 30 and
    // `first_baseline` 100, the lines stand at 100 and 118.
    const float y = first_baseline + run.baseline - first;
    for (const auto& glyph : layout.run_glyphs(run)) list.glyphs.push_back(glyph_instance(glyph, color, pixel_size, x, y));
  }
}

void draw_text_centered(gpu::DrawList& list, const text::TextLayout& layout, gpu::Color color,
                        std::uint16_t pixel_size, float x, float width, float y) {
  draw_text_buffer(list, layout, color, pixel_size, x + (width - text::text_width(layout)) / 2, y);
}

void record_truncated_label_hover(const text::TextLayout& layout, float x, float baseline_y, float max_width) {
  LabelHoverState& hover = label_hover_state();
  if (!hover.tracking || !hover.pointer_inside) return;
  const float s = layout.font_size;
  // The hover box is one font size high and reaches 0.72 of it above the baseline: at size 10 and
  // baseline 100 it spans 92.8 to 102.8, both ends included.
  const float top = baseline_y - 0.72f * s;
  const bool hovered = hover.pointer_x >= x && hover.pointer_x <= x + max_width && hover.pointer_y >= top &&
                       hover.pointer_y <= top + s;
  if (!hovered) return;
  std::string full = text::layout_text(layout);
  if (full.empty()) return;
  // The id has to be taken before `full` is moved into the record. A later label that also matches
  // overwrites the record.
  const std::uint64_t id = label_hover_id(full);
  hover.record = TruncatedLabelHover{std::move(full), id, x, top, max_width, s};
}

void draw_text_truncated(gpu::DrawList& list, const text::TextLayout& layout, const text::TextLayout& ellipsis,
                         gpu::Color color, std::uint16_t pixel_size, float x, float max_width, float y) {
  // Written as a negation so that a NaN width is turned away along with zero and negative ones.
  if (!(max_width > 0)) return;
  const float total = text::text_width(layout);
  const float ell = text::text_width(ellipsis);
  if (max_width >= total) {
    draw_text_buffer(list, layout, color, pixel_size, x, y);
    return;
  }
  // Where no more than the ellipsis would fit, nothing is drawn and no hover is recorded.
  if (max_width <= ell) return;
  record_truncated_label_hover(layout, x, y, max_width);
  const float room = max_width - ell;
  auto push = [&](const text::PlacedGlyph& g, float origin_x) {
    list.glyphs.push_back(glyph_instance(g, color, pixel_size, origin_x, y));
  };

  // The head: whole characters while they end within `limit`.
  const auto head = [&](float limit) {
    float r = 0;
    each_cluster(layout, [&](const Cluster& c) {
      // The first cluster that does not fit ends the head, even if a later one would end within
      // the limit. If none fits, `r` stays 0 and the ellipsis starts at `x`.
      if (c.right > limit) return false;
      for (std::size_t i = c.begin; i < c.end; ++i) push(layout.glyphs[i], x);
      r = c.right;
      return true;
    });
    return r;
  };
  if (!store::truncate_middle()) {
    const float r = head(room);
    draw_text_buffer(list, ellipsis, color, pixel_size, x + r, y);
    return;
  }

  const float r = head(room / 2);
  draw_text_buffer(list, ellipsis, color, pixel_size, x + r, y);
  // The tail keeps the end of the text from a character's start, glued to
  // the ellipsis.
  const float skip_before = total - (room - r);
  std::optional<float> shift;
  each_cluster(layout, [&](const Cluster& c) {
    if (c.left < skip_before) return true;
    // Fixed once, by the first kept cluster, so the tail keeps its spacing. Continuing the
    // example, a cluster starting at 75 moves to x + 32 and the text ends at x + 57, inside the
    // 60.
    if (!shift) shift = x + r + ell - c.left;
    for (std::size_t i = c.begin; i < c.end; ++i) push(layout.glyphs[i], *shift);
    return true;
  });
}

void draw_text_cut_left(gpu::DrawList& list, const text::TextLayout& layout, const text::TextLayout& ellipsis,
                        gpu::Color color, std::uint16_t pixel_size, float x, float left, float y) {
  if (x >= left) {
    draw_text_buffer(list, layout, color, pixel_size, x, y);
    return;
  }
  const float ell = text::text_width(ellipsis);
  const std::vector<Cluster> clusters = clusters_of(layout);
  // With `x` -30, `left` 0 and an ellipsis of 10, the first kept cluster starts at 40 or more in
  // the layout. One at 44 stays at 14 on screen, and the ellipsis fills 4 to 14.
  const auto first = std::ranges::find_if(clusters, [&](const Cluster& c) { return x + c.left >= left + ell; });
  if (first == clusters.end()) return;
  draw_text_buffer(list, ellipsis, color, pixel_size, x + first->left - ell, y);
  for (auto c = first; c != clusters.end(); ++c) {
    for (std::size_t i = c->begin; i < c->end; ++i) {
      list.glyphs.push_back(glyph_instance(layout.glyphs[i], color, pixel_size, x, y));
    }
  }
}

InkCenteredLabel shape_ink_centered_label(text::FontContext& fonts, std::string_view label_text) {
  const float s = std::max(1.0f, std::round(text::ui_font_size()));
  InkCenteredLabel out;
  out.layout = text::shape_text(fonts, label_text, 4096.0f, s, s);
  bool any = false;
  float top = 0, bottom = 0, left = 0, right = 0;
  const text::FaceTable& faces = fonts.faces();
  for (const auto& g : out.layout.glyphs) {
    const text::Face& entry = faces.face(g.face);
    FT_Face face = entry.ft.get();
    // Bitmap-only faces (colour emoji) have no outline to measure at this size.
    if (face == nullptr || entry.fixed_size_only) continue;
    // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel, so 16 px is passed as
    // 1024. The size stays set on the face afterwards.
    if (FT_IS_SCALABLE(face)) FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(s * 64), 72, 72);
    // A glyph that fails to load, or has no ink such as a space, is left out of the measuring but
    // stays in the layout.
    if (FT_Load_Glyph(face, g.glyph_id, FT_LOAD_DEFAULT) != 0) continue;
    const FT_Glyph_Metrics& m = face->glyph->metrics;
    if (m.width == 0 || m.height == 0) continue;
    const float g_left = static_cast<float>(m.horiBearingX) / 64.0f;
    const float g_top = static_cast<float>(m.horiBearingY) / 64.0f;
    const float g_w = static_cast<float>(m.width) / 64.0f;
    const float g_h = static_cast<float>(m.height) / 64.0f;
    // Vertical metrics count upwards from the baseline: a top of 12 and a height of 16 give a
    // bottom of -4.
    const float l = g.x + g_left, r = l + g_w, b = g_top - g_h;
    if (!any) {
      top = g_top, bottom = b, left = l, right = r;
      any = true;
    } else {
      top = std::max(top, g_top), bottom = std::min(bottom, b), left = std::min(left, l), right = std::max(right, r);
    }
  }
  // Without measurable ink the label centres on its advance width and on a height of 0.28 of the
  // font size.
  if (!any || top <= bottom || right <= left) {
    out.ink_center_x = text::text_width(out.layout) / 2;
    out.ink_center_height = 0.28f * s;
  } else {
    out.ink_center_x = left + (right - left) / 2;
    // A top of 12 and a bottom of -4 give 4, so the baseline goes 4 px below the wanted centre.
    out.ink_center_height = top - (top - bottom) / 2;
  }
  out.font_size = static_cast<std::uint16_t>(std::clamp(s, 0.0f, 65535.0f));
  return out;
}

}  // namespace quorin::ui
