/*
 * Finds the file item under the pointer and hands it to a tooltip source, pane by pane, until one
 * source answers. The item comes from the hover state stored in each pane's active tab, not from a
 * hit test here; the pointer position only supplies pane-local coordinates.
 */
#include "ui/window/tooltips/hovered_item.h"

#include "fs/tabs/column_view.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/preview_panel_split.h"

namespace quorin::ui {

namespace {

// The columns view keeps its hover as a column and row, the other views as a single row. Either
// way the row is translated to an index into the tab's entries, and a row past the end of the
// current list gives none.
std::optional<std::size_t> hovered_entry(const Tab& tab) {
  if (tab.view_mode == fs::ViewMode::Columns) {
    const std::optional<ColumnsCell>& cell = tab.hover_marks.columns_entry;
    if (!cell) return std::nullopt;
    const std::vector<std::uint32_t> entries = fs::column_entries(tab, cell->column);
    if (cell->row >= entries.size()) return std::nullopt;
    return entries[cell->row];
  }
  if (!tab.hovered_row || *tab.hovered_row >= tab.rows.size()) return std::nullopt;
  return tab.rows[*tab.hovered_row].entry;
}

}  // namespace

std::optional<TooltipContent> first_item_tooltip(
    const UiState& ui, const PaneLayout& layout, float pointer_x, float pointer_y,
    const std::function<std::optional<TooltipContent>(const HoveredItem&)>& source) {
  for (const PaneRect& r : layout.rects) {
    const Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    const Tab& tab = active_tab(*pane);
    const std::optional<std::size_t> entry = hovered_entry(tab);
    if (!entry || *entry >= tab.entries.size()) continue;
    // The item holds references to the pane, rectangle and tab, so a source must not keep it after
    // it returns.
    const HoveredItem item{*pane, r.rect, tab, *entry, pointer_x - r.rect.x, pointer_y - r.rect.y};
    if (std::optional<TooltipContent> c = source(item)) return c;
  }
  return std::nullopt;
}

float details_list_x(const HoveredItem& item) {
  const ToolbarHeight footer = pane_toolbar_height(item.pane.toolbar_reveal, item.pane.rename_bar_height);
  const PanelSplit split = split_preview_panel(item.tab, pane_header_metrics(item.pane.tab_strip_height),
                                               item.rect.width, item.rect.height, footer.band);
  return item.x - split.list.left;
}

}  // namespace quorin::ui
