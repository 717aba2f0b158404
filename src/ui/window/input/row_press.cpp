#include "ui/window/input/row_press.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fs/archives/archive_browsable.h"
#include "fs/locations/location.h"
#include "ui/views/file_view/group_fold.h"
#include "ui/views/file_view/tab_labels.h"
#include "fs/rows/view_rows.h"
#include "fs/locations/volume_roots.h"
#include "store/settings/display_scale.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "ui/views/details/details_list_geometry.h"
#include "fs/tabs/parent_folder.h"
#include "ui/views/details/group_header.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/chrome/window_panes/pane_view_changes.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/window/actions/selection_edits.h"
#include "ui/window/actions/selection_range.h"
#include "fs/tabs/selection.h"
#include "fs/tabs/tree_expansion.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/views/rename/batch_rename_ops.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_cursor.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/views/file_view/tab_context.h"
#include "fs/tabs/tab_status.h"
#include "ui/window/input/columns_rows_press.h"
#include "ui/window/input/row_press_steps.h"

namespace quorin::ui {

namespace {

float margin() { return 12.0F * store::spacing(); }

bool plain(const PointerState& p) { return plain_press(p); }


// The header check box selects every row, or clears a full selection.
void toggle_all_rows(Tab& tab, const ui::TabContext& ctx) {
  if (all_rows_selected(tab)) {
    clear_selection(tab, ctx);
  } else {
    select_all_rows(tab, ctx);
  }
}

// A row's check box: without Shift the item is toggled and becomes the
// anchor; with Shift every item from the anchor to it takes its new state.
void check_box_click(Tab& tab, const ui::TabContext& ctx, std::size_t row, bool shift) {
  const auto path = fs::entry_path_at_row(tab, row);
  if (!path) return;
  const bool now_selected = !tab.selection.contains(*path);
  std::size_t first = row;
  std::size_t last = row;
  if (shift) {
    if (const auto anchor = ui::anchor_or_focus(tab)) {
      if (const auto from = row_of_path(tab, *anchor)) {
        first = std::min(*from, row);
        last = std::max(*from, row);
      }
    }
  }
  for (std::size_t i = first; i <= last; ++i) {
    const auto p = fs::entry_path_at_row(tab, i);
    if (!p) continue;
    if (now_selected) {
      tab.selection.insert(*p);
    } else {
      tab.selection.erase(*p);
    }
  }
  tab.range_anchor = *path;
  tab.range_end.reset();
  fs::update_status_text(tab, ctx);
}

// Shift: the range from the anchor (or the cursor item) to the row, the
// cursor moving onto it; Control alone: the item is toggled and becomes
// the anchor.
void modifier_click(Tab& tab, const ui::TabContext& ctx, std::size_t row, bool shift) {
  auto path = fs::entry_path_at_row(tab, row);
  if (!path) return;
  ui::click_select(tab, ctx, *path, shift, false);
}

// A plain press on a row: the item becomes the cursor item; a second click
// arms its opening at release, a single click with single-click opening
// arms the folder's opening, and a slow second click on the cursor item
// asks for its rename.
void plain_row_press(UiState& ui, Pane& pane, Tab& tab, std::size_t row, const ViewPress& press) {
  PointerState& p = ui.pointer;
  const fs::DirEntry& entry = tab.entries[tab.rows[row].entry];
  const std::string path = entry.path;
  const base::SteadyTime now = p.timing.now();
  const std::chrono::milliseconds interval = p.timing.double_click_interval();
  RowClickRecord& record = p.row_click_records[pane.id];
  const bool twice = row_double_click(record, row, now, press.x, press.y, store::effective_ui_scale(), interval);

  std::optional<std::string> single_target;
  if (store::single_click_open() && !twice) {
    const bool just_opened = p.last_single_click_open && now - *p.last_single_click_open <= interval;
    if (!just_opened && entry.is_folder) single_target = path;
  }

  const bool was_cursor = tab.cursor == path;
  const bool nothing_selected = tab.selection.empty();
  tab.cursor = path;
  tab.range_anchor.reset();
  tab.range_end.reset();

  const bool picker = is_picker_pane(ui, pane.id);
  if (twice) {
    p.row_click_records.erase(pane.id);
    if (!picker || entry.is_folder) {
      p.pending_open = PendingOpen{open_kind(entry), path, tab.load_generation, pane.id};
    }
  } else if (single_target) {
    p.row_click_records.erase(pane.id);
    p.pending_single_click_open = PendingSingleClickOpen{pane.id, *single_target};
  } else {
    record = RowClickRecord{row, press.x, press.y, now};
  }

  if (tab.view_mode == fs::ViewMode::Details && !p.pending_single_click_open && nothing_selected && was_cursor &&
      !path.empty() && !fs::is_volume_root(path) && !fs::is_archive_location(path) && !picker) {
    p.delayed_press_request = path;
  }
}

bool press_on_name_header(Tab& tab, Pane& pane, const ui::TabContext& ctx, float x) {
  const float m = margin();
  if (x >= m + 16.0F && x < m + 42.0F) {
    toggle_all_rows(tab, ctx);
  } else {
    set_sort_key_animated(pane, fs::SortKey::Name);
  }
  return true;
}

// The check box of a group header selects the group's items, or clears
// them when all were selected.
void toggle_group_selection(Tab& tab, const ui::TabContext& ctx, std::size_t group) {
  const bool all = group_selection_state(tab, group) == 2;
  const auto [start, end] = fs::group_item_range(tab.groups[group], tab.rows.size());
  for (std::size_t r = start; r < end; ++r) {
    auto path = fs::entry_path_at_row(tab, r);
    if (!path) continue;
    if (all) {
      tab.selection.erase(*path);
    } else {
      tab.selection.insert(std::move(*path));
    }
  }
  fs::update_status_text(tab, ctx);
}

// Folds an open group (the fold animates, and the group is remembered as
// folded for the folder once it closed) or opens a folded one.
void toggle_group_fold(Tab& tab, const ui::TabContext& ctx, std::size_t group) {
  if (tab.group_animation) {
    // A fold still moving finishes at once.
    const GroupFoldAnimation done = *stop_group_fold(tab);
    if (done.target <= 0.5F) {
      tab.folded_groups[done.folder].insert(done.key);
      ui::rebuild_and_relabel(tab, ctx);
    }
    if (group >= tab.groups.size()) return;
  }
  const fs::GroupKey key = tab.groups[group].key;
  if (group_collapsed(tab, group)) {
    tab.folded_groups[tab.location].erase(key);
    ui::rebuild_and_relabel(tab, ctx);
    play_group_fold(tab, GroupFoldAnimation{tab.location, key, 0.0F, 1.0F});
  } else {
    play_group_fold(tab, GroupFoldAnimation{tab.location, key, 1.0F, 0.0F});
  }
}

// The group header's check box starts further in on details rows, past
// the list's margin.
float group_check_box_x(fs::ViewMode mode) { return mode == fs::ViewMode::Details ? margin() + 18.0F : 22.0F; }

bool press_on_group_header(UiState& ui, Pane& pane, Tab& tab, const ui::TabContext& ctx, std::size_t group,
                           float x) {
  if (group >= tab.groups.size()) return false;
  const float box = group_check_box_x(tab.view_mode);
  if (x >= box && x < box + 18.0F && !group_collapsed(tab, group)) {
    toggle_group_selection(tab, ctx, group);
  } else {
    toggle_group_fold(tab, ctx, group);
  }
  ui.pointer.row_click_records.erase(pane.id);
  return true;
}

// A plain press on a folder's Folders, Files or Size cell (details view,
// off the cell's blank part, anywhere but This PC) counts the folder again.
bool press_on_stats_cell(UiState& ui, const Pane& pane, const Tab& tab, const ui::TabContext& ctx,
                         std::size_t row, std::optional<ColumnKind> stats_cell) {
  const std::uint32_t entry = tab.rows[row].entry;
  if (!stats_cell || !plain(ui.pointer) || tab.location.empty() || !tab.entries[entry].is_folder) return false;
  recount_folder(window_panes(ui), pane.id, entry, ctx);
  ui.pointer.row_click_records.erase(pane.id);
  return true;
}

// The row proper, once its check box, expander, chip and blank part are
// ruled out: arming a drag of the item, then a Shift or Control press, a
// press on a folder's statistics, or a plain one.
bool press_on_item(UiState& ui, Pane& pane, Tab& tab, const ui::TabContext& ctx, std::size_t row,
                   const ViewPress& press, bool arm_drag, std::optional<ColumnKind> stats_cell = std::nullopt) {
  PointerState& p = ui.pointer;
  const std::string& path = tab.entries[tab.rows[row].entry].path;
  if (arm_drag && !p.press_shift && !fs::is_archive_location(path)) arm_file_drag(ui, pane, tab, path, press);
  if (!plain(p)) {
    modifier_click(tab, ctx, row, p.press_shift);
    p.row_click_records.erase(pane.id);
    return true;
  }
  if (press_on_stats_cell(ui, pane, tab, ctx, row, stats_cell)) return true;
  plain_row_press(ui, pane, tab, row, press);
  return true;
}

// The icons view: group headers, an item's check box, the item itself;
// anything else is blank area.
bool press_on_icons(UiState& ui, Pane& pane, Tab& tab, const ui::TabContext& ctx, const ViewPress& press) {
  const RowHit hit = icons_item_at(pane, press.pane_width, press.pane_height, press.local_x, press.local_y);
  if (hit.kind == RowHitKind::GroupHeader) return press_on_group_header(ui, pane, tab, ctx, hit.index, press.local_x);
  if (hit.kind != RowHitKind::Item || tab.rows[hit.index].entry >= tab.entries.size()) {
    return press_on_blank_area(ui, pane, ctx, press);
  }
  if (icons_item_check_hit(pane, press.pane_width, press.pane_height, hit.index, press.local_x, press.local_y)) {
    check_box_click(tab, ctx, hit.index, ui.pointer.press_shift);
    ui.pointer.row_click_records.erase(pane.id);
    return true;
  }
  if (plain(ui.pointer) && batch_rename_on(ui.batch_rename, pane) == nullptr &&
      icons_archive_chip_hit(pane, press.pane_width, press.pane_height, hit.index, press.local_x, press.local_y) &&
      press_on_archive_chip(ui, pane, ctx, tab.entries[tab.rows[hit.index].entry].path)) {
    return true;
  }
  return press_on_item(ui, pane, tab, ctx, hit.index, press, true);
}

}  // namespace

bool press_on_rows(UiState& ui, Pane& pane, const ui::TabContext& ctx, const ViewPress& press) {
  Tab& tab = active_tab(pane);
  PointerState& p = ui.pointer;
  if (tab.view_mode == fs::ViewMode::Icons) return press_on_icons(ui, pane, tab, ctx, press);
  if (tab.view_mode == fs::ViewMode::Columns) return press_on_columns_rows(ui, pane, ctx, press);
  if (tab.view_mode != fs::ViewMode::Details) return press_on_blank_area(ui, pane, ctx, press);
  const DetailsListGeometry g = details_list_geometry(pane, press.pane_width, press.pane_height);
  const float x = press.local_x;
  if (press.local_y >= g.header_top && press.local_y < g.header_top + g.header_height) {
    if (name_header_cell(g.columns, x) == kNameColumnEdge) return press_on_name_header(tab, pane, ctx, x);
    return false;  // the other header cells and their edges have handlers of their own
  }
  const RowHit hit = list_row_at(tab, g, press.local_y);
  if (hit.kind == RowHitKind::GroupHeader) return press_on_group_header(ui, pane, tab, ctx, hit.index, x);
  if (hit.kind != RowHitKind::Item) return press_on_blank_area(ui, pane, ctx, press);

  const std::size_t row = hit.index;
  const fs::ViewRow& view_row = tab.rows[row];
  if (view_row.entry >= tab.entries.size()) return false;
  const std::string path = tab.entries[view_row.entry].path;
  const bool expandable = fs::can_expand_entry(tab, row);
  const std::uint8_t part = details_row_part(view_row.depth, expandable, x - margin());
  if (part == kRowPartCheckBox) {
    check_box_click(tab, ctx, row, p.press_shift);
    p.row_click_records.erase(pane.id);
    return true;
  }
  if (part == kRowPartExpander) {
    // A folder whose children are not known yet starts their listing now;
    // they join the tree when it lands.
    fs::ExpandResult expanded = ui::toggle_expanded(tab, ctx, path);
    if (expanded.load) {
      const LoadStarters starters = window_load_starters(ui);
      if (starters.child) starters.child(tab.load_generation, std::move(*expanded.load));
    }
    p.row_click_records.erase(pane.id);
    return true;
  }

  // With the batch-rename bar open on the pane a press on a row only hands
  // its item to the bar, whose row editor opens over the name.
  if (batch_rename_on(ui.batch_rename, pane) != nullptr) {
    request_batch_row_edit(*ui.batch_rename, path);
    return true;
  }
  if (plain(p) && archive_chip_hit(tab, row, g.columns, x) && press_on_archive_chip(ui, pane, ctx, path)) {
    return true;
  }
  const bool blank = row_blank_part(tab, row, g.columns, x);
  if (blank && !p.press_shift) start_rubber_band(ui, tab, press, true);
  return press_on_item(ui, pane, tab, ctx, row, press, !blank, blank ? std::nullopt : stats_column_at(g.columns, x));
}

bool press_on_blank_area(UiState& ui, Pane& pane, const ui::TabContext& ctx, const ViewPress& press) {
  PointerState& p = ui.pointer;
  Tab& tab = active_tab(pane);
  if (plain(p)) {
    const base::SteadyTime now = p.timing.now();
    if (store::blank_double_click_up() &&
        blank_press_pairs(press.previous_blank, pane.id, now, p.timing.double_click_interval())) {
      if (go_to_parent_folder(tab, ctx)) return true;
    }
    p.blank_press_record = BlankPressRecord{pane.id, now};
  }
  start_rubber_band(ui, tab, press, false);
  return true;
}

}  // namespace quorin::ui
