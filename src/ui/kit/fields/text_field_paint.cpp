/*
 * Turns a text field into rectangles and glyphs in a draw list. The colours are scaled by the
 * opacity first, then the field goes to the single-line or the wrapped painter. Each brings its
 * view up to date before drawing, since the positions that follow depend on it: a horizontal
 * scroll for one line, a first shown line for wrapped text. Selection goes in before the glyphs,
 * and underline and caret after them. The view state is written through a const field and carries
 * over to the next frame.
 */
#include "ui/kit/fields/text_field_paint.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "gpu/shapes.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {
namespace {

constexpr float kLineBox = 18.0F;  // the selection and caret height of a line
constexpr float kCaretWidth = 1.5F;
constexpr float kUnderline = 1.5F;

struct Colors {
  gpu::Color text, placeholder, selection;
};

// The display range of the selection and of the preedit.
struct Spans {
  std::optional<std::pair<std::size_t, std::size_t>> selection;
  std::size_t preedit_start = 0, preedit_end = 0;
  std::size_t caret = 0;  // the caret's display index, after the preedit
};

// Converts stored text positions to positions in the displayed text. The preedit sits at the caret
// and pushes it along: with the caret at 5 and a preedit of length 3, the underline covers 5 to 8
// and the caret is drawn at 8.
Spans spans_of(const text::TextField& field) {
  Spans s;
  if (const auto range = text::selection(field)) {
    s.selection = std::pair{text::display_index_of(field, range->first), text::display_index_of(field, range->second)};
  }
  s.preedit_start = text::display_index_of(field, field.caret);
  s.preedit_end = s.preedit_start + field.preedit.size();
  s.caret = s.preedit_end;
  return s;
}

void draw_placeholder_line(gpu::DrawList& list, const TextFieldPaint& p, gpu::Color color, float baseline) {
  if (p.placeholder == nullptr) return;
  if (p.ellipsis != nullptr) {
    draw_text_truncated(list, *p.placeholder, *p.ellipsis, color, p.glyph_size, p.x, p.width, baseline);
  } else {
    draw_text_buffer(list, *p.placeholder, color, p.glyph_size, p.x, baseline);
  }
}

// The glyphs between the scroll position and the right edge, shifted left
// by the scroll.
void draw_scrolled_glyphs(gpu::DrawList& list, const text::TextLayout& layout, gpu::Color color, const TextFieldPaint& p,
                          float scroll, float baseline) {
  for (const text::PlacedGlyph& g : layout.glyphs) {
    // Glyphs are kept or dropped whole, with 1 px of tolerance: with scroll 50 and width 100, a
    // glyph must start at 49 or later and end by 151.
    if (g.x < scroll - 1.0F) continue;
    // Stopping here relies on glyphs being stored from left to right.
    if (g.x + g.advance > scroll + p.width + 1.0F) break;
    list.glyphs.push_back(glyph_instance(g, color, p.glyph_size, p.x - scroll, baseline));
  }
}

void update_scroll(const text::TextField& field, const TextFieldPaint& p) {
  const float text_w = text::text_width(field.layout);
  // Text that fits, or a field without focus, goes back to its start, so no old scroll is left
  // over.
  if (!p.focused || p.width <= 0 || text_w <= p.width || field.view_at_start) {
    field.scroll_x = 0;
    return;
  }
  const float c = text::caret_x(field);
  float s = field.scroll_x;
  // Scrolls just far enough to show the caret: with the caret at 150 and width 100, the scroll
  // becomes 52 and the caret shows at 98.
  if (c - s > p.width - 2.0F) s = c - p.width + 2.0F;
  // A caret left of the view pulls the scroll back to it.
  s = std::min(s, c);
  s = std::round(s);
  // The upper limit leaves 2 px after the text for a caret at its end, and cuts back a scroll that
  // is too large after text was deleted.
  field.scroll_x = std::clamp(s, 0.0F, std::max(0.0F, text_w - p.width + 2.0F));
}

void draw_single_line(gpu::DrawList& list, const text::TextField& field, const TextFieldPaint& p, const Colors& c) {
  // Must run first, as the scroll read below feeds each position on the line.
  update_scroll(field, p);
  const float scroll = field.scroll_x;
  const auto view = [&](std::size_t i) {
    // Pins positions to the visible width, so a range wholly out of view shrinks to nothing and is
    // skipped by the checks below. The inner max keeps the clamp's bounds in order for a negative
    // width.
    return std::clamp(text::x_of_index(field.layout, i) - scroll, 0.0F, std::max(p.width, 0.0F));
  };
  const Spans s = spans_of(field);
  const float top = p.centre_y - kLineBox / 2.0F;
  if (s.selection) {
    const float from = view(s.selection->first), to = view(s.selection->second);
    if (to > from) list.rects.push_back(gpu::rect_instance(c.selection, p.x + from, top, to - from, kLineBox, 2));
  }
  const float baseline = p.centre_y + 5.0F;
  if (field.display.empty()) {
    // Cutting with an ellipsis is left to unfocused fields; a focused one scrolls instead, so the
    // caret's surroundings stay readable.
    draw_placeholder_line(list, p, c.placeholder, baseline);
  } else if (p.focused || p.ellipsis == nullptr) {
    draw_scrolled_glyphs(list, field.layout, c.text, p, scroll, baseline);
  } else {
    // The full text of a cut label would reach the tooltip; a password's
    // bullets do not belong there either.
    LabelHoverState& hover = label_hover_state();
    // The shared flag is put back to its earlier value rather than to true, so a caller that had
    // turned tracking off keeps it off.
    const bool tracking = hover.tracking;
    if (field.secret) hover.tracking = false;
    draw_text_truncated(list, field.layout, *p.ellipsis, c.text, p.glyph_size, p.x, p.width, baseline);
    hover.tracking = tracking;
  }
  const float underline_from = view(s.preedit_start), underline_to = view(s.preedit_end);
  if (underline_to > underline_from) {
    list.rects.push_back(gpu::rect_instance(c.text, p.x + underline_from, p.centre_y + 9.0F,
                                            underline_to - underline_from, kUnderline, 0));
  }
  if (p.focused) list.rects.push_back(gpu::rect_instance(c.text, p.x + view(s.caret), top, kCaretWidth, kLineBox, 0));
}

// The x span of the line's glyphs whose clusters meet [from, to).
std::optional<std::pair<float, float>> span_on_line(std::span<const text::PlacedGlyph> glyphs, std::size_t from,
                                                    std::size_t to) {
  std::optional<std::pair<float, float>> span;
  for (const text::PlacedGlyph& g : glyphs) {
    // A cluster that is partly in the range counts whole: for the range 3 to 5, a glyph covering 2
    // to 4 is included and one starting at 5 is not.
    if (g.start >= to || g.end <= from) continue;
    if (!span) span = std::pair{g.x, g.x + g.advance};
    // Both ends are widened by each glyph, so the span holds even where glyph order differs from
    // text order.
    span->first = std::min(span->first, g.x);
    span->second = std::max(span->second, g.x + g.advance);
  }
  return span;
}

std::size_t first_shown_line(const text::TextField& field, const TextFieldPaint& p, std::size_t lines,
                             std::size_t shown, std::size_t caret_line) {
  // Past this check there are more lines than rows, so the subtraction below can't wrap around.
  if (!p.focused || lines <= shown || field.view_at_start) return 0;
  const std::size_t most = lines - shown;
  // Caps a first line left over from a longer text.
  const std::size_t f = std::min(most, field.first_line);
  std::size_t first = f;
  if (caret_line < f) {
    first = caret_line;
  } else if (caret_line >= f + shown) {
    first = caret_line + 1 - shown;
  }
  return std::min(first, most);
}

void draw_wrapped(gpu::DrawList& list, const text::TextField& field, const TextFieldPaint& p, const Colors& c) {
  const text::TextLayout& layout = field.layout;
  const float pitch = text::line_pitch(field);
  const std::size_t lines = text::line_count(layout);
  const std::size_t shown = text::shown_rows(field);
  const Spans s = spans_of(field);
  const auto [caret_line, caret_x] = text::line_and_x_of_index(layout, s.caret);
  field.first_line = first_shown_line(field, p, lines, shown, caret_line);
  // Centres the block of rows on centre_y: three rows with pitch 18 around 100 have their centres
  // at 82, 100 and 118.
  field.text_top = p.centre_y - static_cast<float>(shown - 1) * pitch / 2.0F;
  if (field.display.empty()) {
    if (p.placeholder != nullptr) draw_text_buffer(list, *p.placeholder, c.placeholder, p.glyph_size, p.x, field.text_top + 5.0F);
    if (p.focused) {
      // Starts 9 px above the line's centre, half the caret's height of 18.
      list.rects.push_back(gpu::rect_instance(c.text, p.x, field.text_top - 9.0F, kCaretWidth, kLineBox, 0));
    }
    return;
  }
  // At least one pitch high, so selections on neighbouring lines meet without a gap.
  const float box = std::max(pitch, kLineBox);
  // The second bound stops the loop when the text has fewer lines than the field has rows.
  for (std::size_t k = field.first_line; k < field.first_line + shown && k < layout.runs.size(); ++k) {
    const float centre = field.text_top + static_cast<float>(k - field.first_line) * pitch;
    const auto glyphs = layout.run_glyphs(layout.runs[k]);
    if (s.selection) {
      if (const auto span = span_on_line(glyphs, s.selection->first, s.selection->second)) {
        // The highlight is cut at the field's width, beyond which a line's glyphs may reach.
        const float right = std::min(span->second, p.width);
        if (right > span->first) {
          list.rects.push_back(gpu::rect_instance(c.selection, p.x + span->first, centre - box / 2.0F,
                                                  right - span->first, box, 2));
        }
      }
    }
    for (const text::PlacedGlyph& g : glyphs) {
      list.glyphs.push_back(glyph_instance(g, c.text, p.glyph_size, p.x, centre + 5.0F));
    }
    if (const auto span = span_on_line(glyphs, s.preedit_start, s.preedit_end)) {
      list.rects.push_back(gpu::rect_instance(c.text, p.x + span->first, centre + 9.0F, span->second - span->first,
                                              kUnderline, 0));
    }
  }
  // The caret's line can be out of view while the field is held at its start; the caret is then
  // left out.
  if (p.focused && caret_line >= field.first_line && caret_line < field.first_line + shown) {
    const float centre = field.text_top + static_cast<float>(caret_line - field.first_line) * pitch;
    list.rects.push_back(
        gpu::rect_instance(c.text, p.x + std::min(caret_x, p.width), centre - box / 2.0F, kCaretWidth, box, 0));
  }
}

}  // namespace

void draw_text_field(gpu::DrawList& list, const text::TextField& field, const TextFieldPaint& paint) {
  const Colors c{.text = gpu::scale_alpha(paint.text_color, paint.opacity),
                 .placeholder = gpu::scale_alpha(paint.placeholder_color, 0.9F * paint.opacity),
                 .selection = gpu::scale_alpha(paint.selection_color, paint.opacity)};
  if (field.wrap == text::FieldWrap::wrapped) {
    draw_wrapped(list, field, paint, c);
  } else {
    draw_single_line(list, field, paint, c);
  }
}

}  // namespace quorin::ui
