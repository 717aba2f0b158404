/*
 * Keeps the detail columns matched to the width a pane's list really gets. For a pane of the
 * layout, the pass stores the pane's width, applies the window's column set, splits off the
 * preview panel to find the list, and rescales the columns to that. The width of the last fit
 * stays on the pane, so a list that has not moved costs one comparison.
 */
#include "ui/window/frame/refit_pane_columns.h"

#include <cmath>
#include <variant>

#include "ui/views/details/column_motion.h"
#include "ui/views/details/fit_detail_columns.h"
#include "ui/views/details/window_column_sets.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/overlays/picker/picker_name_column.h"

namespace quorin::ui {

bool refit_detail_columns(Pane& pane, float list_width) {
  // Written as a negated comparison so that a NaN width is refused along with zero and negative
  // ones; the pane then keeps its columns.
  if (!(list_width > 0.0F)) return false;
  const bool laid_out = pane.name_column_width > 0.0F;
  // Measured against the last fit, not the last frame, so slow drift adds up: after a fit at 400,
  // a width of 400.3 is skipped but 400.6 refits.
  if (laid_out && std::fabs(list_width - pane.columns_width) < 0.5F) return false;
  const FittedDetailColumns fitted =
      rescale_detail_columns(pane.columns, pane.column_widths, pane.name_column_width, list_width);
  pane.column_widths = fitted.widths;
  pane.name_column_width = fitted.name_width;
  pane.columns_width = list_width;
  // Columns on their way somewhere head for where the new width puts them.
  retarget_column_motion(pane);
  return true;
}

bool refit_pane_columns(UiState& ui, const PaneLayout& layout) {
  if (std::holds_alternative<capture::ColumnResize>(ui.pointer.capture)) return false;
  bool changed = false;
  for (const PaneRect& r : layout.rects) {
    Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr) continue;
    pane->width = r.rect.width;
    if (pane->tabs.empty()) continue;
    // Comes before the refit, which rescales whatever columns the pane holds by then. A refit
    // alone leaves the result false.
    changed |= apply_window_column_set(ui.window_columns, *pane);
    const PaneHeaderMetrics metrics = pane_header_metrics(pane->tab_strip_height);
    const float band = pane_toolbar_height(pane->toolbar_reveal, pane->rename_bar_height).band;
    const PanelSplit split = split_preview_panel(active_tab(*pane), metrics, r.rect.width, r.rect.height, band);
    const bool refitted = refit_detail_columns(*pane, split.list.width);
    if (refitted && ui.picker && pane == &ui.picker->pane) keep_picker_name_readable(*pane, split.list.width);
  }
  return changed;
}

}  // namespace quorin::ui
