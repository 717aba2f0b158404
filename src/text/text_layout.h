#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/face_id.h"

namespace quorin::text {

// Where a layout may break a line that is wider than its width bound.
enum class WrapMode : std::uint8_t {
  // At word boundaries first, inside a word only when the word alone does not fit.
  word_or_glyph,
  // Never: each hard line stays one laid-out run whatever its width.
  none,
};

// The attributes a whole layout is shaped with.
struct TextAttrs {
  std::string family;
  std::uint16_t weight = 400;  // CSS weight, 100-900

  bool operator==(const TextAttrs&) const = default;
};

// Which family a span of the text is set in.
enum class SpanFont : std::uint8_t {
  normal,  // the layout's own family
  emoji,   // the font context's colour emoji family
};

// A byte range [start, end) of the layout's text and the family it is set in.
struct TextSpan {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  SpanFont font = SpanFont::normal;

  bool operator==(const TextSpan&) const = default;
};

// One hard line of the text: a byte range without its "\n".
struct TextLine {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};

// One shaped glyph, positioned on its run: x is the pen position from the
// run's left edge, y the offset from the baseline (down is positive).
struct PlacedGlyph {
  FaceId face = 0;
  std::uint32_t glyph_id = 0;
  float x = 0;
  float y = 0;
  float advance = 0;
  // The bytes of the layout's text this glyph was shaped from.
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};

// One visual line: its glyphs in visual order, its bytes and its metrics.
struct LayoutRun {
  std::uint32_t line = 0;  // index into TextLayout::lines
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::uint32_t glyph_begin = 0;  // range in TextLayout::glyphs
  std::uint32_t glyph_end = 0;
  float top = 0;       // from the layout's top edge
  float baseline = 0;  // from the layout's top edge
  float width = 0;     // without trailing white space
};

// One shaped block of text. It owns its text and everything the renderer
// needs to draw it later: the faces are ids into the FontContext that shaped it.
struct TextLayout {
  std::string text;
  TextAttrs attrs;
  std::vector<TextSpan> spans;  // cover the text without gaps, in order
  std::vector<TextLine> lines;

  float font_size = 0;
  float line_height = 0;
  std::optional<float> width;   // the wrap width
  std::optional<float> height;  // a clip for painters; lines below it are still laid out
  WrapMode wrap = WrapMode::word_or_glyph;

  std::vector<LayoutRun> runs;
  std::vector<PlacedGlyph> glyphs;

  std::span<const PlacedGlyph> run_glyphs(const LayoutRun& run) const {
    return std::span(glyphs).subspan(run.glyph_begin, run.glyph_end - run.glyph_begin);
  }
  std::string_view line_text(std::size_t index) const {
    const TextLine& l = lines.at(index);
    return std::string_view(text).substr(l.start, l.end - l.start);
  }
};

// The width of the widest laid-out run; 0 without runs. Runs whose width is
// not a number are skipped.
float text_width(const TextLayout& layout);

// The number of laid-out runs, at least 1.
std::size_t line_count(const TextLayout& layout);

// The texts of the layout's lines joined with "\n".
std::string layout_text(const TextLayout& layout);

}  // namespace quorin::text
