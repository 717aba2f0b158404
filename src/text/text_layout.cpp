/*
 * Answers questions about a finished layout: widths and counts come from its visual runs, the
 * joined text from its hard lines.
 */
#include "text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace quorin::text {

float text_width(const TextLayout& layout) {
  float widest = 0;
  for (const LayoutRun& run : layout.runs) {
    if (!std::isnan(run.width)) {
      widest = std::max(widest, run.width);
    }
  }
  return widest;
}

std::size_t line_count(const TextLayout& layout) { return std::max<std::size_t>(1, layout.runs.size()); }

std::string layout_text(const TextLayout& layout) {
  std::string joined;
  joined.reserve(layout.text.size());
  // Goes by hard lines, not runs, so places where the text merely wrapped gain no line feed.
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    if (i > 0) {
      joined += '\n';
    }
    joined += layout.line_text(i);
  }
  return joined;
}

}  // namespace quorin::text
