/*
 * Answers where panes and their rows lie by laying the panes out from the UI state on every call,
 * so no geometry is kept here that could go stale. The list height and the pointer lookup both
 * walk that fresh layout.
 */
#include "app/actions/pane_geometry.h"

#include <algorithm>

#include "app/frame/render_frame.h"
#include "ui/views/details/details_view.h"
#include "ui/views/panes/pane_header_metrics.h"

namespace quorin::app {

ui::PaneLayout layout_at_size(const ui::UiState& ui, float logical_width, float logical_height) {
  return ui::layout_panes(ui, content_rect(ui, logical_width, logical_height));
}

ListArea details_list_area(const ui::Pane& pane, const ui::Rect& r) {
  const ui::PaneHeaderMetrics metrics = ui::pane_header_metrics(pane.tab_strip_height);
  const float band = ui::pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  return ListArea{.rows_top = ui::details_header_top(r.y, metrics) + metrics.text_line,
                  .bottom = r.y + r.height - band};
}

float focused_list_height(const ui::UiState& ui, float logical_width, float logical_height) {
  for (const ui::PaneRect& r : layout_at_size(ui, logical_width, logical_height).rects) {
    if (r.pane_id != ui.focused_pane_id) continue;
    // The rectangle comes from the layout, the strip and toolbar heights from the pane itself; the
    // id test above makes sure both belong to the focused pane.
    const ListArea area = details_list_area(ui::focused_pane_ro(ui), r.rect);
    return std::max(area.bottom - area.rows_top, 0.0F);
  }
  return 0.0F;
}

std::optional<std::uint32_t> pane_at_pointer(const ui::UiState& ui, float logical_width, float logical_height) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  for (const ui::PaneRect& r : layout_at_size(ui, logical_width, logical_height).rects) {
    const ui::Rect& b = r.rect;
    // Right and bottom edges are outside: with panes at x 0..400 and 400..800, a pointer at 400
    // hits the second alone.
    if (x >= b.x && y >= b.y && x < b.x + b.width && y < b.y + b.height) return r.pane_id;
  }
  return std::nullopt;
}

}  // namespace quorin::app
