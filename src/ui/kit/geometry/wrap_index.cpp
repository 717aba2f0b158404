/*
 * Rebuilds a text view's wrapped-row index when wrapping is switched or the width moves, and
 * resets the scroll position and visible layouts with it.
 */
#include "ui/kit/geometry/wrap_index.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

namespace {

void start_over(WrappedTextState& view, bool wrap, float width) {
  view.wrap = wrap;
  view.width = width;
  view.visible_lines.clear();
  view.first_row = 0;
  view.row_offset = 0;
}

}  // namespace

bool update_wrap_index(WrappedTextState& view, bool wrap, float width, float char_width) {
  if (view.wrap) {
    if (!wrap) {
      start_over(view, false, width);
      view.index.reset();
      return true;
    }
    // The stored width changes only on a rebuild, so small moves add up: from 300, 300.3 is
    // ignored but 300.6 rebuilds.
    if (std::abs(width - view.width) < 0.5F) return false;
  } else if (!wrap) {
    return false;
  }
  start_over(view, wrap, width);
  const float columns = std::max(width / std::max(char_width, 1.0F), 1.0F);
  if (view.index) {
    preview::rewrap_index(*view.index, columns);
  } else {
    view.index = preview::build_wrap_index(view.lines, columns);
  }
  return true;
}

}  // namespace quorin::ui
