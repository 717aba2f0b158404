/*
 * Resolves a press in the columns view to a group header, an item or blank space and carries it
 * out on the pane's active tab. On an item the check box is tested first, then the archive chip,
 * and only then come dragging, selecting and opening. An opening may be left as a pending record
 * in the window's pointer state, which names its tab by load generation; run_pending_column_open
 * later acts on the column kind if that tab is still there. Click records are kept per pane, and
 * presses on headers, check boxes and blank space erase them so that they cannot count towards a
 * double click.
 */
#include "ui/window/input/columns_rows_press.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "fs/archives/archive_browsable.h"
#include "fs/locations/location.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/column_view.h"
#include "fs/tabs/selection.h"
#include "fs/tabs/tab_status.h"
#include "store/settings/display_scale.h"
#include "store/tags/shared_tags.h"
#include "text/text_layout.h"
#include "ui/views/columns/column_group_header.h"
#include "ui/views/columns/column_loads.h"
#include "ui/views/columns/column_stack_steps.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/details/row_decorations.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/file_view/tab_cursor.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/state/double_click.h"
#include "ui/window/input/row_press_steps.h"
#include "ui/views/rename/batch_rename_ops.h"

namespace quorin::ui {

namespace {

// A group header's check box lies this far into its column, after the
// chevron, as its painter places it.
constexpr float kGroupCheckBoxX = 20.0F;
constexpr float kGroupCheckBoxWidth = 18.0F;

// Holds references for the length of one press and must not be kept after it. The x is not
// adjusted for horizontal scrolling; whoever compares it with a column's edge has to subtract the
// scroll.
struct ColumnsPress {
  UiState& ui;
  Pane& pane;
  Tab& tab;
  const ui::TabContext& ctx;
  const ViewPress& press;
  float x = 0.0F;  // from the view area's left edge
  float width = 0.0F;  // the view area's width
};

// The list area of the pane's body (the docked panel split off).
ListArea list_of(const Pane& pane, const ViewPress& press) {
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  return split_preview_panel(active_tab(pane), pane_header_metrics(pane.tab_strip_height), press.pane_width,
                             press.pane_height, footer.band)
      .list;
}

// The check box selects every item of the group, or clears them when all
// were selected.
void toggle_column_group_selection(Tab& tab, const ui::TabContext& ctx, std::size_t column, std::size_t group) {
  const std::span<const fs::RowGroup> groups = fs::column_groups(tab, column);
  // Only state 2 clears the group. With one of three items selected, the first press selects all
  // three and the next one clears them.
  const bool all = fs::column_group_selection_state(tab, column, group) == 2;
  const std::vector<std::uint32_t> entries = fs::column_entries(tab, column);
  // The range counts rows of the column, and each row holds an index into the tab's entries: with
  // rows {4, 7, 9} and a range of 1 to 3, entries 7 and 9 are changed.
  const auto [start, end] = fs::group_item_range(groups[group], entries.size());
  for (std::size_t r = start; r < end; ++r) {
    // A row whose index lies past the tab's entries is skipped rather than read.
    if (entries[r] >= tab.entries.size()) continue;
    const std::string& path = tab.entries[entries[r]].path;
    if (all) {
      tab.selection.erase(path);
    } else {
      tab.selection.insert(path);
    }
  }
  fs::update_status_text(tab, ctx);
}

// The group is remembered folded (or open again) for the column's folder;
// the column lists its rows again and keeps its scroll within them.
void toggle_column_group_fold(Tab& tab, std::size_t column, std::size_t group, const ColumnsBand& band) {
  // The key and the folder are copied before the lists are rebuilt, because the groups they come
  // from are replaced by that.
  const fs::GroupKey key = fs::column_groups(tab, column)[group].key;
  const fs::Location folder = fs::column_folder_path(tab, column);
  if (column_group_collapsed(tab, column, group)) {
    tab.folded_groups[folder].erase(key);
  } else {
    tab.folded_groups[folder].insert(key);
  }
  // The rebuild must come before the clamp, as the scroll limit depends on the rows now listed. If
  // folding lowers the limit from 900 to 300, a scroll of 700 becomes 300, while one of 200 stays.
  fs::rebuild_column_lists(tab);
  if (column < tab.column_scrolls.size()) {
    tab.column_scrolls[column] =
        std::clamp(tab.column_scrolls[column], 0.0F, columns_view_column_scroll_limit(tab, column, band));
  }
}

// False for a group index the column does not have; otherwise the header takes the press, either
// on its box or as a fold.
bool press_on_group_header(const ColumnsPress& p, std::size_t column, std::size_t group, const ColumnsBand& band) {
  if (group >= fs::column_groups(p.tab, column).size()) return false;
  const float box = columns_view_column_left(p.tab, column) - columns_view_hscroll(p.tab, p.width) + kGroupCheckBoxX;
  // The box spans 20 up to but not including 38 from the column's left edge after scrolling. On a
  // folded group it does not count, so a press anywhere on the header opens the group.
  if (p.x >= box && p.x < box + kGroupCheckBoxWidth && !column_group_collapsed(p.tab, column, group)) {
    toggle_column_group_selection(p.tab, p.ctx, column, group);
  } else {
    toggle_column_group_fold(p.tab, column, group, band);
  }
  p.ui.pointer.row_click_records.erase(p.pane.id);
  return true;
}

// The item's check box (over its icon): without Shift the item is toggled
// and becomes the anchor; with Shift the items from the anchor to it take
// its new state.
void check_box_press(const ColumnsPress& p, const std::string& path) {
  if (p.ui.pointer.press_shift) {
    // The last argument marks a check box press; a Shift press on the rest of the row passes false
    // there.
    click_select(p.tab, p.ctx, path, true, true);
  } else {
    fs::toggle_item(p.tab, p.ctx, path);
    // With the old range end dropped, the next Shift press starts its range from this item.
    p.tab.range_anchor = path;
    p.tab.range_end.reset();
  }
  p.ui.pointer.row_click_records.erase(p.pane.id);
}

bool on_archive_chip(const ColumnsPress& p, std::size_t column, std::size_t entry) {
  const fs::DirEntry& item = p.tab.entries[entry];
  const std::optional<EntryRowRefs> refs = entry_row_refs(p.tab, entry);
  // The chip's place follows the width of the name, so without a shaped name there is no hit and
  // the press goes on as an ordinary one.
  if (!refs || refs->name.layout == nullptr) return false;
  const ColumnEntryChip chip{.archive_browsable = fs::archive_browsable(item),
                            .folder = item.is_folder,
                            .tag_dots = store::path_tag_colors(item.path).count,
                            .name_width = text::text_width(*refs->name.layout)};
  return columns_view_archive_chip_hit(p.tab, column, chip, p.x, p.width, archive_mark_width());
}

void start_load(UiState& ui, Tab& tab, std::optional<fs::ChildLoadRequest> request) {
  start_column_load(tab, std::move(request), window_load_starters(ui).child);
}

// A plain press: a second click arms the item's opening (a folder takes
// the whole tab there); a first one opens the item in its column, at once
// unless a drag of it was armed and columns follow, which waits for the
// release so that the columns stay while it is dragged.
void plain_item_press(const ColumnsPress& p, std::size_t column, std::size_t entry, bool drag_armed) {
  PointerState& pointer = p.ui.pointer;
  const fs::DirEntry& item = p.tab.entries[entry];
  const std::string path = item.path;
  const base::SteadyTime now = pointer.timing.now();
  // The first press in a pane creates an empty record here, which the double-click test then
  // receives.
  RowClickRecord& record = pointer.row_click_records[p.pane.id];
  if (row_double_click(record, entry, now, p.press.x, p.press.y, store::effective_ui_scale(),
                       pointer.timing.double_click_interval())) {
    // Erasing ends the life of the record reference, so it must not be used after this. It also
    // makes a third press start a new count.
    pointer.row_click_records.erase(p.pane.id);
    pointer.pending_open = PendingOpen{open_kind(item), path, p.tab.load_generation, p.pane.id};
    return;
  }
  record = RowClickRecord{entry, p.press.x, p.press.y, now};
  // With three column paths, column 2 is the last and column 1 is not. An item in the last column
  // opens at once even when a drag is armed.
  const bool last_column = column + 1 >= p.tab.column_paths.size();
  if (last_column || !drag_armed) {
    p.tab.range_anchor.reset();
    p.tab.range_end.reset();
    start_load(p.ui, p.tab, ui::open_in_column(p.tab, column, path, item.is_folder));
    return;
  }
  // Holds the path and ids instead of pointers, since the pane or tab may be gone by the time of
  // the release. The range anchor is left alone until then.
  pointer.pending_column_open = PendingColumnOpen{.path = path,
                                                  .load_generation = p.tab.load_generation,
                                                  .column = column,
                                                  .pane_id = p.pane.id,
                                                  .folder = item.is_folder};
}

bool press_on_item(const ColumnsPress& p, std::size_t column, std::size_t entry) {
  PointerState& pointer = p.ui.pointer;
  const std::string path = p.tab.entries[entry].path;
  // Tested before everything else, so a press on the check box never arms a drag or opens the
  // item.
  if (columns_view_icon_hit(p.tab, column, p.x, p.width)) {
    check_box_press(p, path);
    return true;
  }
  const bool renaming_here = batch_rename_on(p.ui.batch_rename, p.pane) != nullptr;
  // If the chip's handler declines the press, it carries on below as a normal press on the item.
  if (plain_press(pointer) && !renaming_here && on_archive_chip(p, column, entry) &&
      press_on_archive_chip(p.ui, p.pane, p.ctx, path)) {
    return true;
  }
  // Shift is kept for extending the selection, and items inside an archive cannot be dragged from
  // here. Other modifiers do not prevent arming.
  const bool arm = !pointer.press_shift && !renaming_here && !fs::is_archive_location(path);
  if (arm) arm_file_drag(p.ui, p.pane, p.tab, path, p.press, FileDragSource{.source = 1, .column = column});
  if (plain_press(pointer)) {
    plain_item_press(p, column, entry, arm);
  } else {
    click_select(p.tab, p.ctx, path, pointer.press_shift, false);
    pointer.row_click_records.erase(p.pane.id);
  }
  return true;
}

}  // namespace

bool press_on_columns_rows(UiState& ui, Pane& pane, const ui::TabContext& ctx, const ViewPress& press) {
  Tab& tab = active_tab(pane);
  const ListArea list = list_of(pane, press);
  const ColumnsBand band = columns_band(pane, list);
  const ColumnsPress p{.ui = ui,
                       .pane = pane,
                       .tab = tab,
                       .ctx = ctx,
                       .press = press,
                       .x = press.local_x - list.left,
                       .width = band.width};
  const ColumnsRowHit hit = columns_view_row_at(tab, p.x, press.local_y, band);
  if (hit.kind == ColumnsRowHit::Kind::Header) return press_on_group_header(p, hit.column, hit.index, band);
  // An entry index beyond the tab's entries is not used; such a press is handled as one on blank
  // space.
  if (hit.kind == ColumnsRowHit::Kind::Entry && hit.entry && *hit.entry < tab.entries.size()) {
    return press_on_item(p, hit.column, *hit.entry);
  }
  // Blank space below a column's rows still makes that column the active one, before the general
  // blank-area handling runs.
  if (const std::optional<std::size_t> column = columns_view_column_at(tab, p.x, band.width)) {
    tab.active_column_index = *column;
  }
  ui.pointer.row_click_records.erase(pane.id);
  return press_on_blank_area(ui, pane, ctx, press);
}

// Completes what plain_item_press put off, and answers false when there is nothing pending or its
// pane or tab can no longer be found.
bool run_pending_column_open(UiState& ui, std::optional<PendingColumnOpen> open) {
  if (!open) return false;
  Pane* pane = find_pane_cached(ui, open->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  // Searches all the pane's tabs, so the opening still reaches its tab when another has become
  // active. A tab whose load generation has changed no longer matches, and the opening is dropped.
  const auto it = std::ranges::find(pane->tabs, open->load_generation, &Tab::load_generation);
  if (it == pane->tabs.end()) return false;
  Tab& tab = *it;
  // The same steps as an immediate opening: the old range goes first, then the column is opened
  // and its load started.
  tab.range_anchor.reset();
  tab.range_end.reset();
  start_load(ui, tab, ui::open_in_column(tab, open->column, open->path, open->folder));
  return true;
}

}  // namespace quorin::ui
