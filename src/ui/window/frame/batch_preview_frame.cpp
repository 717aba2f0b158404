/*
 * Keeps an open batch rename in step with the tab it belongs to, then readies its row editor and
 * previews for painting. prepare_batch_rename_frame runs the steps in order: following the tab
 * comes first, because it can close the bar or change its rows, and an editor is placed by row.
 * For that reason ui.batch_rename is tested again after that step.
 */
#include "ui/window/frame/batch_preview_frame.h"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "ui/views/file_view/gallery_position.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/pane_view/visible_item_ranges.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/walks/focused_name_editor.h"
#include "ui/views/rename/view_name_metrics.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

void shape_shown_batch_previews(UiState& ui, const PaneLayout& layout, text::FontContext& fonts) {
  if (!ui.batch_rename) return;
  const auto at = std::ranges::find(layout.rects, ui.batch_rename->pane_id, &PaneRect::pane_id);
  const Pane* pane = find_pane_cached(std::as_const(ui), ui.batch_rename->pane_id);
  // Nothing is shaped when the pane has no rect in this layout, is gone, or is not one
  // batch_rename_on accepts.
  if (at == layout.rects.end() || pane == nullptr || batch_rename_on(ui.batch_rename, *pane) == nullptr) return;
  const Tab& tab = active_tab(*pane);
  BatchRenameSession& bar = *ui.batch_rename;
  const ui::ItemMetrics metrics = view_name_metrics(tab);
  const auto shape_entry = [&](std::size_t entry) {
    if (entry < tab.entries.size()) shape_batch_preview(bar, tab.entries[entry].path, fonts, metrics);
  };
  const auto shape_row = [&](std::size_t row) {
    if (row < tab.rows.size()) shape_entry(tab.rows[row].entry);
  };
  const VisibleItems shown = visible_item_ranges(tab, at->rect.width, at->rect.height, 0.0F,
                                                 pane_header_metrics(pane->tab_strip_height));
  if (const auto* entries = std::get_if<std::vector<std::size_t>>(&shown)) {
    for (const std::size_t entry : *entries) shape_entry(entry);
    return;
  }
  const ui::SplitRange& rows = std::get<ui::SplitRange>(shown);
  // The middle of the range is left out: with start 10, hidden_start 14, hidden_end 20 and end 23,
  // rows 10 to 13 and 20 to 22 are shaped.
  for (std::size_t row = rows.start; row < rows.hidden_start; ++row) shape_row(row);
  for (std::size_t row = rows.hidden_end; row < rows.end; ++row) shape_row(row);
  // The gallery's current row is shaped by itself, as it need not be among the rows above.
  if (tab.view_mode == fs::ViewMode::Gallery && !tab.rows.empty()) shape_row(ui::gallery_row(tab));
}

void follow_batch_rename_tab(UiState& ui, text::FontContext& fonts, const ops::BatchRenameProbe& probe) {
  if (!ui.batch_rename || ui.batch_rename->pane_id != ui.focused_pane_id) return;
  const Pane* pane = find_pane_cached(std::as_const(ui), ui.batch_rename->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return;
  const Tab& tab = active_tab(*pane);
  if (tab.tab_id != ui.batch_rename->tab_id) {
    close_batch_rename(ui);
    return;
  }
  BatchRenameSession& bar = *ui.batch_rename;
  // An open or requested editor holds the rows still, so the row index the editor carries keeps
  // meaning the same item.
  if (!bar.row_editor && !bar.row_edit_request) follow_batch_rename_source(bar, tab, fonts, probe);
}

void prepare_batch_rename_frame(UiState& ui, const PaneLayout& layout, text::FontContext& fonts) {
  follow_batch_rename_tab(ui, fonts);
  if (!ui.batch_rename) return;
  BatchRenameSession& bar = *ui.batch_rename;
  // The exchange empties the request, so one press opens one editor and not one per frame.
  if (auto name = std::exchange(bar.row_edit_request, std::nullopt)) begin_batch_row_edit(bar, *name, fonts);
  // owner[0] is the index of the edited row; when it lies past the last row, the editor is not
  // placed.
  if (bar.row_editor && bar.row_editor->owner[0] < bar.rows.size()) {
    place_editor_over_name(ui, *bar.row_editor, bar.rows[bar.row_editor->owner[0]].path, layout, fonts);
  }
  shape_shown_batch_previews(ui, layout, fonts);
}

}  // namespace quorin::ui
