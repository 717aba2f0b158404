/*
 * Changes how a file tab shows its folder and keeps that view remembered. A remembered view goes
 * into the tab field by field, with levels snapped and sizes clamped; then the rows are rebuilt
 * and the result is snapshotted into current_view. Changes of sort and grouping run the other way:
 * they edit the tab, rebuild the rows, then store the view under the tab's location. Placement and
 * the show switches stop after the rebuild, and the level and zoom setters leave both steps to
 * their caller.
 */
#include "fs/tabs/view_settings.h"

#include <algorithm>
#include <span>

#include "fs/tabs/folder_view_store.h"
#include "fs/rows/view_rows.h"
#include "store/settings/view_levels.h"

namespace quorin::fs {

namespace {

// An empty list gives 0, since size() - 1 would wrap round to a huge index.
std::size_t last_index(std::span<const std::uint16_t> levels) { return levels.empty() ? 0 : levels.size() - 1; }

}  // namespace

std::optional<std::size_t> zoom_slot_of(ViewMode mode) {
  switch (mode) {
    case ViewMode::Gallery:
      return kGalleryZoomSlot;
    case ViewMode::Columns:
      return kColumnsZoomSlot;
    case ViewMode::Details:
      return kDetailsZoomSlot;
    case ViewMode::Icons:
      break;
  }
  return std::nullopt;
}

std::uint32_t last_icon_level_index() {
  return static_cast<std::uint32_t>(last_index(store::icon_view_levels()));
}

// The level comes in signed and 64 bits wide so that a step below zero stops at 0 instead of
// wrapping. With five configured levels, -1 becomes 0 and 9 becomes 4.
std::uint32_t clamp_icon_level(std::int64_t level) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(level, 0, last_icon_level_index()));
}

void snapshot_view(FileTab& tab) { tab.current_view = capture_view(tab); }

void remember_folder_view(FileTab& tab) {
  snapshot_view(tab);
  if (!tab.folder_views_off) store_folder_view(tab.location, tab.current_view);
}

void apply_view_fields(FileTab& tab, const FolderView& view) {
  tab.view_mode = view.view_mode;
  set_icon_level(tab, view.icon_level);
  note_change(tab, TabChange::Kind::ViewApplied);
  if (tab.view_variant != view.view_variant) {
    tab.view_variant = view.view_variant;
    tab.layout_generation += 1;
  }
  // A remembered zoom lands on the nearest configured level of its view.
  for (std::size_t slot = 0; slot < tab.zoom_percent.size(); ++slot) {
    // The slot number doubles as the ViewLevelKind value, so the two orders must stay the same.
    tab.zoom_percent[slot] = static_cast<std::uint16_t>(
        store::snap_view_level(static_cast<store::ViewLevelKind>(slot), view.zoom_percent[slot]));
  }
  tab.preview_hidden = view.preview_hidden;
  tab.column_preview_hidden = view.column_preview_hidden;
  tab.preview_side = view.preview_side;
  tab.preview_size = view.preview_size;
  tab.info_strip_hidden = view.info_strip_hidden;
  tab.info_strip_height = view.info_strip_height;
  tab.sort_key = view.sort_key;
  tab.sort_ascending = view.sort_ascending;
  // Has to follow the sort_key assignment, because it corrects the key just copied to suit
  // tab.location.
  normalize_sort_key(tab);
  tab.placement = view.placement;
  tab.group_by = view.group_by;
  tab.folded_groups.clear();
  tab.gallery_strip_side = view.gallery_strip_side;
  tab.gallery_strip_sliding = view.gallery_strip_sliding;
  tab.gallery_details_side = view.gallery_details_side;
  tab.gallery_details_hidden = view.gallery_details_hidden;
  // Remembered sizes outside the range are pulled to its ends: a strip of 200 becomes 150, one of
  // 20 becomes 44.
  tab.gallery_strip_size = std::clamp(view.gallery_strip_size, 44.0F, 150.0F);
  tab.gallery_panel_width = std::clamp(view.gallery_panel_width, 140.0F, 520.0F);
}

void apply_folder_view(FileTab& tab, const FolderView& view, const base::Clock& clock) {
  apply_view_fields(tab, view);
  rebuild_view(tab, clock);
  snapshot_view(tab);
}

void reapply_folder_view(FileTab& tab, const base::Clock& clock) {
  // Such a tab keeps its present view, and current_view is not refreshed either.
  if (tab.folder_views_off) return;
  if (const auto view = lookup_folder_view(tab.location)) {
    apply_folder_view(tab, *view, clock);
  } else {
    snapshot_view(tab);
  }
}

void normalize_sort_key(FileTab& tab) {
  if (!tab.location.empty() && tab.sort_key == SortKey::Drive) tab.sort_key = SortKey::Name;
  if (tab.location.empty() && tab.sort_key == SortKey::Name) tab.sort_key = SortKey::Drive;
}

void set_sort_key(FileTab& tab, SortKey key, const base::Clock& clock) {
  if (tab.sort_key == key) {
    tab.sort_ascending = !tab.sort_ascending;
  } else {
    tab.sort_key = key;
    tab.sort_ascending = true;
  }
  rebuild_view(tab, clock);
  remember_folder_view(tab);
}

void toggle_sort_order(FileTab& tab, const base::Clock& clock) {
  tab.sort_ascending = !tab.sort_ascending;
  rebuild_view(tab, clock);
  remember_folder_view(tab);
}

void set_group_by(FileTab& tab, GroupBy group_by, const base::Clock& clock) {
  // Choosing the present grouping again must not unfold the groups, so it ends here.
  if (tab.group_by == group_by) return;
  tab.group_by = group_by;
  tab.folded_groups.clear();
  tab.group_held_open.reset();
  note_change(tab, TabChange::Kind::Regrouped);
  rebuild_view(tab, clock);
  remember_folder_view(tab);
}

void cycle_placement(FileTab& tab, int step, const base::Clock& clock) {
  const int current = static_cast<int>(tab.placement);
  // Only the sign of step counts, and 0 goes forward. Adding 2 is one step back without a negative
  // remainder: from 0 it gives 2, from 2 it gives 1.
  const int next = step >= 0 ? (current + 1) % 3 : (current + 2) % 3;
  tab.placement = static_cast<FolderPlacement>(next);
  note_change(tab, TabChange::Kind::RowsMoved);
  rebuild_view(tab, clock);
}

bool set_show_folders(FileTab& tab, bool on, const base::Clock& clock) {
  if (tab.show_folders == on) return false;
  tab.show_folders = on;
  note_change(tab, TabChange::Kind::RowsMoved);
  rebuild_view(tab, clock);
  return true;
}

bool set_show_files(FileTab& tab, bool on, const base::Clock& clock) {
  if (tab.show_files == on) return false;
  tab.show_files = on;
  note_change(tab, TabChange::Kind::RowsMoved);
  rebuild_view(tab, clock);
  return true;
}

void set_icon_level(FileTab& tab, std::uint32_t level) {
  tab.icon_level = clamp_icon_level(level);
  tab.icon_level_size = store::icon_level_percent(tab.icon_level);
}

void set_zoom_percent(FileTab& tab, std::size_t slot, std::uint16_t percent) {
  if (slot >= tab.zoom_percent.size() || tab.zoom_percent[slot] == percent) return;
  const std::uint16_t old = tab.zoom_percent[slot];
  tab.zoom_percent[slot] = percent;
  // Item sizes scale with the zoom of the view that shows them.
  if (old == 0 || zoom_slot_of(tab.view_mode) != slot) return;
  note_zoom_scaled(tab, static_cast<float>(percent) / static_cast<float>(old));
}

}  // namespace quorin::fs
