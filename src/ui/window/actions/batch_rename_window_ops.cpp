/*
 * Runs the batch-rename bar of a window from opening to applying or closing. The whole session
 * lives in ui.batch_rename, whose presence means the bar is open. Edits change the session's rows,
 * and nothing on disk is renamed until apply_batch_rename collects the valid rows and hands them
 * over as one batch.
 */
#include "ui/window/actions/batch_rename_window_ops.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "fs/tabs/selection.h"
#include "ops/naming/rename_items.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

bool open_batch_rename(UiState& ui, std::optional<std::string> item, text::FontContext& fonts,
                       const ops::BatchRenameProbe& probe) {
  // The inline rename ends even if no bar can be opened.
  ui.inline_rename.reset();
  std::optional<BatchRenameSession> bar = new_batch_rename(focused_pane_ro(ui), std::move(item), fonts, probe);
  // Returns before the assignment, so a bar that is already open stays when a new one cannot be
  // made.
  if (!bar) return false;
  ui.batch_rename = std::move(bar);
  return true;
}

bool refresh_batch_rename(UiState& ui, text::FontContext& fonts, const ops::BatchRenameProbe& probe) {
  if (!ui.batch_rename || !ui.batch_rename->row_editor) return false;
  commit_batch_row_edit(*ui.batch_rename, fonts, probe);
  return true;
}

bool apply_batch_rename(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts,
                        const ops::BatchRenameProbe& probe) {
  if (!ui.batch_rename) return false;
  BatchRenameSession& bar = *ui.batch_rename;
  // Worked out afresh so that the check below judges the rows as they are now, not an earlier
  // preview.
  batch_rename_recompute(bar, fonts, probe);
  if (!rename_apply_enabled(bar)) return false;
  std::vector<ops::RenamePair> pairs;
  for (const ops::BatchRenameRow& row : bar.rows) {
    // Rows that are not ok are skipped. A row with parent "/a" and new name "b.txt" gets the
    // target "/a/b.txt".
    if (row.ok()) pairs.emplace_back(row.path, std::filesystem::path(row.parent) / row.new_name);
  }
  // `bar` refers into this session and dangles from here on, so the pairs are gathered before it.
  ui.batch_rename.reset();
  ops::rename_batch(pairs);
  Pane& pane = focused_pane(ui);
  if (!pane.tabs.empty()) fs::clear_selection(active_tab(pane), ctx);
  reload_focused_pane(window_panes(ui), ctx);
  return true;
}

bool close_batch_rename(UiState& ui) {
  const bool was_open = ui.batch_rename.has_value();
  ui.batch_rename.reset();
  return was_open;
}

}  // namespace quorin::ui
