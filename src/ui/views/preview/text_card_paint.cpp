/*
 * Draws a text card in two clipped passes: line numbers first, then marks, text and notice to the
 * right of the gutter. draw_text_card works out the layout and the top of each line in it once and
 * shares both through Placed, so that numbers, marks and glyphs agree on a line's place. The
 * helpers add the shared origin to x positions from the shaped line, and a row times the line
 * height to the line's top. A line that isn't shaped yet keeps its number and its height.
 */
#include "ui/views/preview/text_card_paint.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "gpu/shapes.h"
#include "preview/text/text_view_rows.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/rect_fill.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/preview/card_metrics.h"
#include "ui/views/preview/text_card_geometry.h"
#include "ui/views/preview/text_card_layout.h"

namespace quorin::ui {

namespace {

using preview::Span;
using preview::SpanKind;

constexpr std::size_t kPlain = card_colour::text;
constexpr std::size_t kFieldBase = 58;
constexpr std::size_t kOtherSpan = 64;
// A selected line break shows as a stub this many font sizes wide.
constexpr float kBreakStub = 0.33F;
// The caret's width; an empty find match is marked as wide.
constexpr float kCaretWidth = 1.5F;

std::size_t span_entry(const Span& span) {
  switch (span.kind) {
    case SpanKind::Key: return 65;
    case SpanKind::String: return 66;
    case SpanKind::Number: return 67;
    case SpanKind::Keyword: return 68;
    case SpanKind::Comment: return 69;
    case SpanKind::Punctuation: return card_colour::dim;
    // Six colours repeat across the columns: columns 0 and 6 both take entry 58, column 7 takes
    // 59.
    case SpanKind::Field: return kFieldBase + span.column % 6;
    case SpanKind::Error: return 70;
    // Headings leave the switch and share the fallback entry.
    case SpanKind::Heading: break;
  }
  return kOtherSpan;
}

// The colour of the glyph starting at `byte`: its span's, else plain.
gpu::Color glyph_colour(const preview::SpanList& spans, std::uint32_t byte, const store::ThemePalette& palette) {
  // Finds the first span that ends after the byte, which needs spans sorted by end. With spans [0,
  // 4) and [6, 9), byte 4 finds the second, which starts too late, so the glyph is plain.
  const auto it = std::upper_bound(spans.begin(), spans.end(), byte,
                                   [](std::uint32_t b, const Span& s) { return b < s.end; });
  if (it == spans.end() || it->start > byte) return palette[kPlain];
  return palette[span_entry(*it)];
}

// The frame's shared placement. It refers to the layout without owning it, so the layout must live
// as long. `tops` has one entry per line from start_line up to end_line, and `origin` is the
// window x of a row's left edge after sideways scrolling.
struct Placed {
  const TextCardLayout& layout;
  std::vector<float> tops;
  float origin = 0;

  // Valid only for lines that drawn() accepts; a line before start_line would wrap the index.
  float top(std::uint64_t line) const { return tops[line - layout.start_line]; }
  bool drawn(std::uint64_t line) const { return line >= layout.start_line && line < layout.end_line; }
};

void fill_box(gpu::DrawList& list, gpu::Color colour, float x, float y, float w, float h, float radius) {
  fill_rect(list, colour, Rect{x, y, w, h}, radius);
}

void draw_gutter(gpu::DrawList& list, const Placed& placed, const TextCardPaint& p, float digit_width,
                 std::uint16_t glyph_size) {
  const float lh = placed.layout.line_height;
  for (std::uint64_t line = placed.layout.start_line; line < placed.layout.end_line; ++line) {
    // A wrapped line gets one number, on the baseline of its first row.
    paint_digit_cells(list, line + 1, *p.digits, digit_width, (*p.palette)[card_colour::dim], glyph_size,
                      placed.layout.gutter_right, placed.top(line) + kCardBaseline * lh);
  }
}

void draw_matches(gpu::DrawList& list, const Placed& placed, const TextCardPaint& p) {
  const TextCardMarks& m = p.marks;
  const float lh = placed.layout.line_height;
  // The binary search relies on matches sorted by line and skips those above the view; the loop
  // ends at the first match below it.
  const auto first = std::lower_bound(m.matches.begin(), m.matches.end(), placed.layout.start_line,
                                      [](const TextFindMatch& match, std::uint64_t line) { return match.line < line; });
  for (auto it = first; it != m.matches.end() && it->line < placed.layout.end_line; ++it) {
    const text::TextLayout* shaped = preview::text_view_line(*p.text, it->line);
    if (shaped == nullptr) continue;
    // current_match counts from the first match in the whole text, so the index is taken from
    // there and not from the first one drawn.
    const auto index = static_cast<std::size_t>(it - m.matches.begin());
    const gpu::Color colour = (*p.palette)[m.current_match == index ? card_colour::current_match : card_colour::match];
    if (it->start == it->end) {
      // An expression's empty match ("^", "x*") has a place but no width.
      const RowX at = x_at_byte(*shaped, it->start);
      fill_box(list, colour, placed.origin + at.x,
               placed.top(it->line) + static_cast<float>(at.row) * lh + 0.5F, kCaretWidth, lh - 1, 0);
      continue;
    }
    for (const LineRowSpan& r : range_rects(*shaped, it->start, it->end)) {
      // Glyphs without an advance can give a box of no width.
      if (r.left >= r.right) continue;
      fill_box(list, colour, placed.origin + r.left, placed.top(it->line) + static_cast<float>(r.row) * lh + 0.5F,
           r.right - r.left, lh - 1, 2);
    }
  }
}

// Both ends in text order.
fs::TextPreviewSelection ordered(fs::TextPreviewSelection s) {
  if (std::tie(s.end_line, s.end_column) < std::tie(s.start_line, s.start_column)) {
    std::swap(s.start_line, s.end_line);
    std::swap(s.start_column, s.end_column);
  }
  return s;
}

void draw_selection(gpu::DrawList& list, const Placed& placed, const TextCardPaint& p) {
  const fs::TextPreviewSelection s = ordered(p.marks.selection);
  const float lh = placed.layout.line_height;
  const float stub = kBreakStub * p.font_size;
  const gpu::Color colour = (*p.palette)[card_colour::selection];
  const std::uint64_t from = std::max<std::uint64_t>(s.start_line, placed.layout.start_line);
  // The selection's last line is included, hence the + 1; both bounds are then cut to the lines
  // that have a top.
  const std::uint64_t to = std::min<std::uint64_t>(s.end_line + 1, placed.layout.end_line);
  for (std::uint64_t line = from; line < to; ++line) {
    const text::TextLayout* shaped = preview::text_view_line(*p.text, line);
    if (shaped == nullptr) continue;
    const auto start = static_cast<std::uint32_t>(line == s.start_line ? s.start_column : 0);
    const auto end =
        static_cast<std::uint32_t>(line == s.end_line ? s.end_column : p.text->lines[line].size());
    const bool breaks = line < s.end_line;
    std::vector<LineRowSpan> rects = range_rects(*shaped, start, end);
    // An empty line has no glyphs to box. If the selection runs on past it, a box of no width is
    // added for the stub to widen; otherwise its line break would not show as selected.
    if (rects.empty()) {
      if (!breaks) continue;
      rects.push_back({shaped->runs.empty() ? 0 : shaped->runs.size() - 1, 0, 0});
    } else if (start == 0) {
      rects.front().left = 0;
    }
    // Only the last box gets the stub, because the break comes after the line's last row. At font
    // size 14 the stub is 4.62 wide.
    if (breaks) rects.back().right = std::max(rects.back().right, rects.back().left) + stub;
    for (const LineRowSpan& r : rects) {
      fill_box(list, colour, placed.origin + r.left, placed.top(line) + static_cast<float>(r.row) * lh, r.right - r.left,
           lh, 0);
    }
  }
}

void draw_caret(gpu::DrawList& list, const Placed& placed, const TextCardPaint& p) {
  const TextCaret& caret = p.marks.caret;
  // The line check must come before top(), which has no entry for a caret scrolled out of view.
  if (!caret.visible || !placed.drawn(caret.line)) return;
  const text::TextLayout* shaped = preview::text_view_line(*p.text, caret.line);
  if (shaped == nullptr) return;
  const float lh = placed.layout.line_height;
  const RowX at = x_at_byte(*shaped, caret.byte);
  const float y = placed.top(caret.line) + static_cast<float>(at.row) * lh;
  fill_box(list, (*p.palette)[kPlain].with_alpha(gpu::to_byte(0.9F * 255.0F)), placed.origin + at.x, y + 1, kCaretWidth,
           lh - 2, 0.75F);
}

void draw_line_text(gpu::DrawList& list, const text::TextLayout& shaped, const preview::SpanList* spans, float top,
                    const Placed& placed, const TextCardPaint& p, std::uint16_t glyph_size, float clip_left,
                    float clip_right) {
  const float lh = placed.layout.line_height;
  const store::ThemePalette& palette = *p.palette;
  for (std::size_t row = 0; row < shaped.runs.size(); ++row) {
    const float baseline = top + static_cast<float>(row) * lh + kCardBaseline * lh;
    for (const text::PlacedGlyph& g : shaped.run_glyphs(shaped.runs[row])) {
      const float x = placed.origin + g.x;
      // Leaves out glyphs wholly beside the visible strip, so a very long line adds only what can
      // be seen; the clip cuts those on the edge.
      if (x > clip_right || x + g.advance < clip_left) continue;
      const gpu::Color colour =
          spans != nullptr && !spans->empty() ? glyph_colour(*spans, g.start, palette) : palette[kPlain];
      list.glyphs.push_back(glyph_instance(g, colour, glyph_size, placed.origin, baseline));
    }
  }
}

void draw_text(gpu::DrawList& list, const Placed& placed, const TextCardPaint& p, std::uint16_t glyph_size,
               float clip_left, float clip_right) {
  const float lh = placed.layout.line_height;
  for (std::uint64_t line = placed.layout.start_line; line < placed.layout.end_line; ++line) {
    const text::TextLayout* shaped = preview::text_view_line(*p.text, line);
    if (shaped == nullptr) continue;
    // The span list may be shorter than the text; lines beyond its end are drawn plain.
    const preview::SpanList* spans = line < p.text->spans.size() ? &p.text->spans[line] : nullptr;
    draw_line_text(list, *shaped, spans, placed.top(line), placed, p, glyph_size, clip_left, clip_right);
    const bool heading_fields = line == 0 && spans != nullptr &&
                                std::ranges::any_of(*spans, [](const Span& s) { return s.kind == SpanKind::Field; });
    if (heading_fields) {
      fill_box(list, (*p.palette)[card_colour::rule], placed.origin, placed.top(0) + kCardBaseline * lh + 3, text::text_width(*shaped), 1,
           0);
    }
  }
}

void draw_notice(gpu::DrawList& list, const Placed& placed, const TextCardPaint& p, std::uint16_t glyph_size) {
  if (p.notice == nullptr || !preview::is_text_view_large(*p.text)) return;
  const TextCardLayout& l = placed.layout;
  // Counts the rows between the first visible one and the end of the text: with 1000 rows and row
  // 990 on top, the notice goes 10 rows down. Subtracting as doubles keeps large counts exact; a
  // float would already round them above 16,777,216.
  const auto rows_above = static_cast<double>(preview::text_view_rows_before(*p.text, p.text->lines.size())) -
                          static_cast<double>(l.first_visible_row);
  const float y = l.lines_top - l.row_offset + static_cast<float>(rows_above) * l.line_height;
  if (y < p.card.y || y >= p.card.y + p.card.height) return;
  const float width = text::text_width(*p.notice);
  // Centred, but a notice wider than the card starts 8 from the left edge, so its beginning stays
  // readable.
  const float x = std::max(p.card.x + (p.card.width - width) / 2, p.card.x + 8);
  draw_text_buffer(list, *p.notice, (*p.palette)[kPlain], glyph_size, x, y + kCardBaseline * l.line_height);
}

}  // namespace

void draw_text_card(gpu::FrameLayers& frame, std::size_t layer, const TextCardPaint& p) {
  if (p.text == nullptr || p.digits == nullptr || p.palette == nullptr) return;
  const float digit_width = widest_digit_width(*p.digits);
  const std::optional<TextCardLayout> layout =
      text_card_layout(p.card, *p.text, p.font_size, digit_width, p.scroll_x, p.scroll_y);
  if (!layout) return;
  // Placed keeps a reference into `layout`, which lives until the end of this function.
  Placed placed{.layout = *layout, .tops = {}, .origin = layout->text_left - layout->scroll_x};
  // The view may begin inside a wrapped line, so that line's top lies above the card's first row.
  // With a line height of 20, an offset of 5 and subrow 2, it is 45 above lines_top.
  float top = layout->lines_top - layout->row_offset - static_cast<float>(layout->start_subrow) * layout->line_height;
  for (std::uint64_t line = layout->start_line; line < layout->end_line; ++line) {
    placed.tops.push_back(top);
    // The height comes from the row index and not from the shaped line, so lines don't move when
    // one above them gets shaped.
    top += layout->line_height * static_cast<float>(text_line_rows(*p.text, line));
  }
  const std::uint16_t glyph_size = frame_glyph_size(p.font_size);
  gpu::DrawList& list = frame.layers[layer];

  gpu::push_clip_rect(frame, layer, p.card.x, p.card.y, p.card.width, p.card.height);
  draw_gutter(list, placed, p, digit_width, glyph_size);
  gpu::pop_clip(frame, layer);

  // The second clip starts just past the gutter, so text scrolled sideways can't run over the line
  // numbers.
  const float clip_left = layout->gutter_right + 4;
  const float clip_right = p.card.x + p.card.width;
  gpu::push_clip_rect(frame, layer, clip_left, p.card.y, std::max(clip_right - clip_left, 0.0F), p.card.height);
  draw_matches(list, placed, p);
  // A selection and the caret are never drawn together.
  if (p.marks.selection.set) {
    draw_selection(list, placed, p);
  } else {
    draw_caret(list, placed, p);
  }
  draw_text(list, placed, p, glyph_size, clip_left, clip_right);
  draw_notice(list, placed, p, glyph_size);
  gpu::pop_clip(frame, layer);
}

}  // namespace quorin::ui
