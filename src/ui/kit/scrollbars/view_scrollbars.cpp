/*
 * Gives file view scrollbars their thumb colour and draws the marks of pointed-out rows along the
 * track. Colours come from the current theme palette on each call, and marks are placed by each
 * row's share of the content height.
 */
#include "ui/kit/scrollbars/view_scrollbars.h"

#include <algorithm>
#include <variant>

#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"

namespace quorin::ui {
namespace {

using PaletteRole = store::PaletteEntry;

bool dragging(const DragCapture& capture, const ScrollbarKey& key) {
  // Null when the capture holds some other kind of drag, or none.
  const auto* drag = std::get_if<capture::ViewScrollbar>(&capture);
  if (drag == nullptr) {
    return false;
  }
  // A drag names its bar exactly: the column counts for every kind.
  return drag->pane_id == key.pane_id && drag->variant == static_cast<std::uint64_t>(key.kind) &&
         drag->column == key.column;
}

}  // namespace

gpu::Color view_scrollbar_thumb_colour(const DragCapture& capture, const std::optional<ScrollbarKey>& hovered,
                                       const ScrollbarKey& key) {
  const store::ThemePalette& p = store::theme_palette();
  if (dragging(capture, key)) {
    return p[PaletteRole::accent];
  }
  if (hovered && scrollbar_key_eq(*hovered, key)) {
    return p[PaletteRole::scrollbar_thumb_hover];
  }
  return p[PaletteRole::scrollbar_thumb];
}

Rect scroll_mark_rect(const Rect& track, float fraction, float x0, float y0) {
  // Taking the mark's 3 px off the height keeps the last one inside: on a track 103 high, fraction
  // 1 gives 100 to 103. `x0` and `y0` shift the track's position.
  return Rect{track.x + x0 - 1.5F, track.y + y0 + fraction * (track.height - 3.0F), track.width + 3.0F, 3.0F};
}

float scroll_mark_alpha(float fade) { return std::max(0.35F, std::clamp(fade, 0.0F, 1.0F)); }

void draw_scroll_marks(gpu::DrawList& list, const Rect& track, const ScrollMarks& marks, float content, float x0,
                       float y0, const std::function<float(std::uint32_t)>& row_top) {
  // Also turns away NaN, and guards the division below.
  if (!(content > 0.0F)) {
    return;
  }
  const gpu::Color colour =
      gpu::scale_alpha(store::theme_palette()[PaletteRole::accent], scroll_mark_alpha(marks.fade));
  for (const std::uint32_t row : marks.rows) {
    // A top of 500 in 2000 gives 0.25; rows beyond the content stick to the track's ends.
    const Rect r = scroll_mark_rect(track, std::clamp(row_top(row) / content, 0.0F, 1.0F), x0, y0);
    list.rects.push_back(gpu::rect_instance(colour, r.x, r.y, r.width, r.height, 1.5F));
  }
}

}  // namespace quorin::ui
