/*
 * Rebuilds the lines, runs and glyphs of a layout from its text and bounds. Each hard line is
 * shaped whole, then broken at the width, and each resulting piece becomes one run a line height
 * below the one before. Runs refer to their glyphs by index range in a list shared by the whole
 * layout, so glyphs have to be appended run by run. Bidi reordering happens after breaking,
 * because visual order depends on which items share a visual line.
 */
#include "text/lay_out.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <unicode/ubidi.h>

#include "text/face_table.h"
#include "text/fallback_chain.h"
#include "text/font_context.h"
#include "text/line_breaker.h"
#include "text/shaped_line.h"
#include "text/text_layout.h"

namespace quorin::text {
namespace {

// Ranges leave out the line feed itself. "a\nb\n" gives [0, 1), [2, 3) and the empty [4, 4); an
// empty text gives [0, 0), so there is at least one line.
void split_lines(TextLayout& layout) {
  layout.lines.clear();
  const std::string_view text = layout.text;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    layout.lines.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)});
    if (end == text.size()) {
      break;
    }
    start = end + 1;
  }
}

// Where the baseline sits below a line's top: the primary face's ascent and
// descent centred in the line height.
float baseline_offset(FontContext& fonts, const TextLayout& layout) {
  FallbackChain& chain = fonts.fallback_chain(layout.attrs.family, layout.attrs.weight, false);
  const std::optional<FaceId> primary = chain.primary(fonts.faces());
  if (!primary) {
    return layout.font_size;
  }
  const Face& face = fonts.faces().face(*primary);
  const float ascent = face.ascent_at(layout.font_size);
  const float descent = face.descent_at(layout.font_size);
  // With a line height of 20, ascent 12 and descent 4, the 4 spare pixels split evenly and the
  // baseline sits at 14. A line height below their sum makes the share negative and moves the
  // baseline up.
  return (layout.line_height - (ascent + descent)) / 2.0f + ascent;
}

// The items of a shaped line that overlap [start, end), in visual order.
std::vector<std::size_t> visual_items(const ShapedLine& line, std::uint32_t start, std::uint32_t end) {
  std::vector<std::size_t> order;
  std::vector<UBiDiLevel> levels;
  bool mixed = false;
  for (std::size_t i = 0; i < line.itemized.items.size(); ++i) {
    const ShapeItem& item = line.itemized.items[i];
    if (item.end > start && item.start < end) {
      order.push_back(i);
      levels.push_back(item.level);
      mixed = mixed || item.level != 0;
    }
  }
  if (!mixed) {
    return order;
  }
  // Levels 0, 1, 1, 0 come back as 0, 2, 1, 3: the right-to-left stretch is reversed. These
  // indices count only the overlapping items, so `order` turns them back into indices of the
  // line's items.
  std::vector<int32_t> visual_to_logical(order.size());
  ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), visual_to_logical.data());
  std::vector<std::size_t> visual;
  visual.reserve(order.size());
  for (const int32_t logical : visual_to_logical) {
    visual.push_back(order[static_cast<std::size_t>(logical)]);
  }
  return visual;
}

void place_run(TextLayout& layout, const ShapedLine& line, const BrokenLine& piece, std::uint32_t line_index,
               float top, float baseline) {
  LayoutRun run{.line = line_index,
                .start = piece.start,
                .end = piece.end,
                .glyph_begin = static_cast<std::uint32_t>(layout.glyphs.size()),
                .glyph_end = 0,
                .top = top,
                .baseline = top + baseline,
                .width = piece.width};
  float pen = 0;
  for (const std::size_t item : visual_items(line, piece.start, piece.end)) {
    for (std::uint32_t g = line.item_glyphs[item]; g < line.item_glyphs[item + 1]; ++g) {
      const ShapedGlyph& glyph = line.glyphs[g];
      // An item can straddle a break, so its glyphs are filtered here. A glyph goes to the piece
      // that holds its start byte, which keeps it from being placed twice.
      if (glyph.start < piece.start || glyph.start >= piece.end) {
        continue;
      }
      layout.glyphs.push_back({.face = glyph.face,
                               .glyph_id = glyph.glyph_id,
                               .x = pen + glyph.x_offset,
                               .y = glyph.y_offset,
                               .advance = glyph.advance,
                               .start = glyph.start,
                               .end = glyph.end});
      // Offsets shift only the glyph, while advances move the pen. Trailing white space advances
      // it too, though piece.width leaves that out.
      pen += glyph.advance;
    }
  }
  run.glyph_end = static_cast<std::uint32_t>(layout.glyphs.size());
  layout.runs.push_back(run);
}

}  // namespace

void lay_out(FontContext& fonts, TextLayout& layout) {
  split_lines(layout);
  layout.runs.clear();
  layout.glyphs.clear();
  const float baseline = baseline_offset(fonts, layout);
  float top = 0;
  for (std::uint32_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& hard = layout.lines[i];
    const ShapedLine shaped = shape_line(fonts, layout, hard.start, hard.end);
    // An empty hard line still yields one piece, so `top` moves down for blank lines as well.
    for (const BrokenLine& piece : break_line(shaped, layout.text, layout.width, layout.wrap, fonts.scratch())) {
      place_run(layout, shaped, piece, i, top, baseline);
      top += layout.line_height;
    }
  }
}

}  // namespace quorin::text
