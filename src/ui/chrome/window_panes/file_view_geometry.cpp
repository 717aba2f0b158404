/*
 * Keeps the scroll offset of details lists valid for the current pane layout. For each laid-out
 * pane it takes the active tab, serves a pending request to reveal the cursor, then clamps the
 * offset to the content. The clamp comes last, so it also bounds what the cursor step produced.
 */
#include "ui/chrome/window_panes/file_view_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "fs/tabs/selection.h"
#include "ui/views/details/details_view.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"

namespace quorin::ui {

float details_rows_height(const Pane& pane, float pane_height) {
  const PaneHeaderMetrics metrics = pane_header_metrics(pane.tab_strip_height);
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  return std::max(0.0F, pane_height - band - pane_header_height(metrics, true));
}

void settle_file_view_scrolls(const WindowPanes& panes, const PaneLayout& layout) {
  for (const PaneRect& r : layout.rects) {
    Pane* pane = find_window_pane(panes, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    Tab& tab = active_tab(*pane);
    if (tab.view_mode != fs::ViewMode::Details) continue;
    const ui::ListLayout rows = details_list_layout(tab);
    const float height = details_rows_height(*pane, r.rect.height);
    // NaN would slip through the comparisons and the clamp below and stay in the tab, so it
    // restarts at 0.
    float scroll = std::isnan(tab.list_scroll) ? 0.0F : tab.list_scroll;
    // The request is cleared even when there is no cursor row. A tab in another view mode was
    // skipped earlier and keeps its request.
    if (std::exchange(tab.cursor_scroll_pending, false)) {
      if (const std::optional<std::size_t> row = cursor_row(tab)) {
        // With a 24 px group header, a row at y 300 needs a scroll of at most 276 to stay clear of
        // it.
        const float top = rows.row_y(*row) - (rows.groups.empty() ? 0.0F : rows.header_height);
        const float bottom = rows.row_y(*row) + rows.row_height;
        if (scroll > top) {
          scroll = top;
        } else if (scroll + height < bottom) {
          scroll = bottom - height;
        }
      }
    }
    // The inner max keeps the upper bound from falling below 0, which `std::clamp` does not allow.
    tab.list_scroll = std::clamp(scroll, 0.0F, std::max(0.0F, rows.content_height() - height));
  }
}

}  // namespace quorin::ui
