/*
 * Changes the mode, sort key, grouping or variant of a pane's active tab and records in the pane
 * what a transition starts from. Each change reads the old value first, applies the new one to the
 * tab, and then stores the old value with a progress of 0; all but the mode also store a
 * direction. The pane, not the tab, holds the last grouping and variant that the two toggles bring
 * back.
 */
#include "ui/chrome/window_panes/pane_view_changes.h"

#include "fs/tabs/view_mode_switch.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/view_settings.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {

namespace {

// A sort key's place in the sort menu (drive is not in it and counts as 0).
int sort_menu_position(fs::SortKey key) { return key == fs::SortKey::Drive ? 0 : static_cast<int>(key); }

// Moving to an earlier position gives -1 and anything else 1, equal positions included: 3 to 1 is
// -1, 1 to 3 is 1.
std::int8_t direction_between(int old_position, int new_position) { return new_position < old_position ? -1 : 1; }

void start_sort_change(Pane& pane, fs::SortKey old_key, fs::SortKey new_key) {
  pane.sort_change.old_sort_key = static_cast<std::uint8_t>(old_key);
  pane.sort_change.direction = direction_between(sort_menu_position(old_key), sort_menu_position(new_key));
  pane.sort_change.progress = 0.0F;
}

void start_group_change(Pane& pane, fs::GroupBy old_group, fs::GroupBy new_group) {
  pane.group_change.old_group_by = static_cast<std::uint8_t>(old_group);
  pane.group_change.direction = direction_between(static_cast<int>(old_group), static_cast<int>(new_group));
  pane.group_change.progress = 0.0F;
}

void set_mode(Pane& pane, fs::ViewMode mode) {
  Tab& active = active_tab(pane);
  const fs::ViewMode old_mode = active.view_mode;
  if (!active.preview) ui::switch_view_mode(active, mode);
  // The mode is read back from the tab, so a preview tab, or a switch that left the mode alone,
  // starts no transition.
  if (active.view_mode == old_mode) return;
  pane.view_change.old_view_mode = static_cast<std::uint8_t>(old_mode);
  pane.view_change.is_mode = true;
  pane.view_change.progress = 0.0F;
}

}  // namespace

void set_view_mode_active_tab(Pane& pane, fs::ViewMode mode) { set_mode(pane, mode); }

void sort_pane_by(Pane& pane, fs::SortKey key) {
  Tab& tab = active_tab(pane);
  if (tab.sort_key == key) {
    fs::toggle_sort_order(tab);
    return;
  }
  const fs::SortKey old_key = tab.sort_key;
  tab.sort_key = key;
  // The key was written straight to the field, so the rows are rebuilt here to follow it.
  fs::rebuild_view(tab);
  fs::remember_folder_view(tab);
  start_sort_change(pane, old_key, key);
}

void set_sort_key_animated(Pane& pane, fs::SortKey key) {
  Tab& tab = active_tab(pane);
  const fs::SortKey old_key = tab.sort_key;
  fs::set_sort_key(tab, key);
  // The keys are compared after the call, so choosing the current key again never starts a slide,
  // whatever the tab did with it.
  if (tab.sort_key != old_key) start_sort_change(pane, old_key, key);
}

void choose_group_by(Pane& pane, fs::GroupBy group_by) {
  Tab& tab = active_tab(pane);
  const fs::GroupBy old_group = tab.group_by;
  const fs::GroupBy chosen = group_by == old_group ? fs::GroupBy::None : group_by;
  // Reached with equal values only when None is chosen on an ungrouped tab; any other repeated
  // choice has become None above.
  if (chosen == old_group) return;
  ui::set_group_by(tab, chosen);
  start_group_change(pane, old_group, chosen);
}

void toggle_grouping(Pane& pane) {
  Tab& tab = active_tab(pane);
  const fs::GroupBy old_group = tab.group_by;
  if (old_group != fs::GroupBy::None) {
    pane.group_change.last_group_by = static_cast<std::uint8_t>(old_group);
    ui::set_group_by(tab, fs::GroupBy::None);
    start_group_change(pane, old_group, fs::GroupBy::None);
    // Overwrites the direction start_group_change took from the enum order, so it must come after
    // that call; off is -1 and on is 1 for every grouping.
    pane.group_change.direction = -1;
  } else {
    const auto restored = static_cast<fs::GroupBy>(pane.group_change.last_group_by);
    ui::set_group_by(tab, restored);
    start_group_change(pane, old_group, restored);
    pane.group_change.direction = 1;
  }
}

namespace {

void change_view_variant(Pane& pane, std::uint8_t chosen) {
  Tab& tab = active_tab(pane);
  const std::uint8_t old_variant = tab.view_variant;
  if (chosen == old_variant) return;
  tab.view_variant = chosen;
  tab.layout_generation += 1;
  // Variant 0 is not remembered, so choosing 2 and then 0 leaves 2 here for toggle_view_variant to
  // restore.
  if (chosen != 0) pane.variant_change.last_variant = chosen;
  pane.variant_change.old_variant = old_variant;
  pane.variant_change.direction = direction_between(old_variant, chosen);
  pane.variant_change.progress = 0.0F;
}

}  // namespace

void choose_view_variant(Pane& pane, std::uint8_t variant) {
  change_view_variant(pane, variant == active_tab(pane).view_variant ? 0 : variant);
}

void toggle_view_variant(Pane& pane) {
  const std::uint8_t current = active_tab(pane).view_variant;
  change_view_variant(pane, current != 0 ? 0 : pane.variant_change.last_variant);
}

}  // namespace quorin::ui
