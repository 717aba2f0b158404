/*
 * Grows and shrinks a selection between a fixed anchor row and the cursor. Starting saves the
 * selection, listing and row as the anchor; each later update rebuilds the selection from that
 * copy, and taking the anchor ends the process, with or without restoring it. The anchor counts
 * only while the focused tab shows the listing it was made in.
 */
#include "ui/window/vim/visual_mode.h"

#include <algorithm>
#include <utility>

#include "ui/views/file_view/tab_labels.h"
#include "ui/window/actions/selection_range.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"
#include "fs/tabs/tab_status.h"

namespace quorin::ui {

namespace {

// Both must match, since a row number means nothing in another folder's listing.
bool shows_anchor_listing(const Tab& tab, const VisualAnchor& anchor) {
  return tab.tab_id == anchor.tab_id && tab.location == anchor.location;
}

void replace_selection(Tab& tab, const ui::TabContext& ctx, std::set<std::string, std::less<>> names) {
  // An unchanged selection skips the status text update.
  if (tab.selection == names) return;
  tab.selection = std::move(names);
  fs::update_status_text(tab, ctx);
}

}  // namespace

void start_visual_mode(UiState& ui) {
  ui.file_vim.visual = true;
  Tab* tab = focused_tab_if_any(ui);
  if (tab == nullptr) return;
  if (!cursor_row(*tab)) {
    if (auto first = fs::entry_path_at_row(*tab, 0)) tab->cursor = std::move(first);
  }
  ui.visual_anchor = VisualAnchor{.names = tab->selection,
                                  .tab_id = tab->tab_id,
                                  .location = tab->location,
                                  .row = cursor_row(*tab).value_or(0)};
}

bool take_visual_anchor(UiState& ui, const ui::TabContext& ctx, bool restore) {
  if (!ui.visual_anchor) return false;
  VisualAnchor anchor = std::move(*ui.visual_anchor);
  // Dropped before the checks, so it is gone even when nothing is restored.
  ui.visual_anchor.reset();
  Tab* tab = focused_tab_if_any(ui);
  if (restore && tab != nullptr && shows_anchor_listing(*tab, anchor)) {
    replace_selection(*tab, ctx, std::move(anchor.names));
  }
  return true;
}

bool extend_visual_selection(UiState& ui, const ui::TabContext& ctx) {
  if (!ui.file_vim.visual) {
    ui.visual_anchor.reset();
    return false;
  }
  if (!ui.visual_anchor) return false;
  Tab* tab = focused_tab_if_any(ui);
  if (tab == nullptr || !shows_anchor_listing(*tab, *ui.visual_anchor)) {
    ui.visual_anchor.reset();
    return false;
  }
  const auto cursor = cursor_row(*tab);
  if (!cursor) return false;
  // Starting from the saved names lets the range shrink again: with the anchor on row 5, a cursor
  // on 8 adds rows 5 to 8, and moving to 3 leaves only 3 to 5.
  auto names = ui.visual_anchor->names;
  const std::size_t low = std::min(ui.visual_anchor->row, *cursor);
  if (!tab->rows.empty() && low < tab->rows.size()) {
    const std::size_t high = std::min(std::max(ui.visual_anchor->row, *cursor), tab->rows.size() - 1);
    for (std::size_t row = low; row <= high; ++row) {
      if (auto path = fs::entry_path_at_row(*tab, row)) names.insert(std::move(*path));
    }
  }
  replace_selection(*tab, ctx, std::move(names));
  return true;
}

}  // namespace quorin::ui
