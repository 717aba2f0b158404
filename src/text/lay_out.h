#pragma once

namespace quorin::text {

class FontContext;
struct TextLayout;

// Shapes a layout whose text, attributes, spans, metrics and bounds are set:
// splits the text into hard lines at "\n", shapes each, breaks it at the
// width, and fills the runs (one per visual line, glyphs in visual order) and
// their glyphs. Every hard line gives at least one run, so an empty text has
// one empty run.
void lay_out(FontContext& fonts, TextLayout& layout);

}  // namespace quorin::text
