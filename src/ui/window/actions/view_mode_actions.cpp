/*
 * Changes the view mode and item size of a pane's tabs, and walks through both as one scale.
 * `cycle_view_mode` tries `step_pane_size` first and moves on to another mode when the size has no
 * further level. Stepping and resetting work out one absolute size from the active tab, then go
 * through the setters to `change_views`, which applies it to the tabs the view ownership setting
 * reaches and starts the transitions. Tabs that hold a preview or show a sidebar section are left
 * as they are.
 */
#include "ui/window/actions/view_mode_actions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "fs/tabs/view_mode_switch.h"
#include "ui/views/file_view/view_metrics.h"
#include "fs/locations/location.h"
#include "fs/tabs/view_settings.h"
#include "store/settings/settings_table.h"
#include "store/settings/view_levels.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {

namespace {

using fs::ViewMode;

// The zoom slot, and the kind of size levels, of the views that zoom by
// percentage; the icons view steps through icon sizes instead.
std::optional<std::size_t> zoom_kind_of(ViewMode mode) {
  switch (mode) {
    case ViewMode::Gallery: return fs::kGalleryZoomSlot;
    case ViewMode::Columns: return fs::kColumnsZoomSlot;
    case ViewMode::Details: return fs::kDetailsZoomSlot;
    case ViewMode::Icons: break;
  }
  return std::nullopt;
}

std::vector<std::uint16_t> percent_levels(std::size_t kind) {
  // The cast relies on the zoom slots and `ViewLevelKind` sharing the same numbering.
  return store::view_levels(static_cast<store::ViewLevelKind>(kind));
}

bool refuses_view_changes(const Tab& tab) {
  return tab.preview != nullptr || fs::is_sidebar_section_location(tab.location);
}

// The panes a view change of `pane_id` reaches, and whether it reaches
// every tab of each or only the active one.
struct Targets {
  std::vector<Pane*> panes;
  bool all_tabs = false;
  // Whether the active tab's view is also saved for its folder.
  bool remember = false;
};

std::optional<Targets> view_change_targets(UiState& ui, std::uint32_t pane_id) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (!pane || refuses_view_changes(active_tab(*pane))) return std::nullopt;
  // Tested before the ownership setting, so a change in a picker stays in its active tab and is
  // not remembered.
  if (is_picker_pane(ui, pane_id)) return Targets{.panes = {pane}, .all_tabs = false, .remember = false};
  // 1 reaches the whole pane, 2 the panes of the whole window, and other values the active tab
  // alone, whose folder then remembers the view.
  switch (store::view_ownership()) {
    case 1: return Targets{.panes = {pane}, .all_tabs = true, .remember = false};
    case 2: {
      Targets all{.panes = {}, .all_tabs = true, .remember = false};
      std::vector<std::uint32_t> ids;
      collect_pane_ids(ui.pane_root, ids);
      for (const std::uint32_t id : ids) {
        if (Pane* each = find_pane(ui.pane_root, id)) all.panes.push_back(each);
      }
      return all;
    }
    default: return Targets{.panes = {pane}, .all_tabs = false, .remember = true};
  }
}

// Applies `change` to the targeted tabs of every target pane, then starts
// the view transition of each pane whose active tab's mode or icon size
// class moved.
template <typename Change>
bool change_views(UiState& ui, std::uint32_t pane_id, Change change) {
  auto targets = view_change_targets(ui, pane_id);
  if (!targets) return false;
  for (Pane* pane : targets->panes) {
    const Tab& active = active_tab(*pane);
    // Copied before the loop, as `active` is a reference and would show the new values afterwards.
    const ViewMode old_mode = active.view_mode;
    const std::uint8_t old_class = ui::icon_level_class(active.icon_level);
    for (std::size_t i = 0; i < pane->tabs.size(); ++i) {
      Tab& tab = pane->tabs[i];
      if (refuses_view_changes(tab) || (!targets->all_tabs && i != pane->active)) continue;
      change(tab);
    }
    const Tab& now = active_tab(*pane);
    const bool mode_changed = now.view_mode != old_mode;
    const bool class_changed = ui::icon_level_class(now.icon_level) != old_class;
    // A mode change restarts the transition at once, but a size class change waits its turn: with
    // one at progress 0.4, it leaves that transition running from its own old state.
    if (mode_changed || (class_changed && pane->view_change.progress >= 1.0F)) {
      pane->view_change = ViewChange{.progress = 0.0F,
                                     .is_mode = mode_changed,
                                     .old_view_mode = static_cast<std::uint8_t>(old_mode),
                                     .old_size_class = old_class};
    }
    if (targets->remember) fs::remember_folder_view(active_tab(*pane));
  }
  // True means that the change was applied to the targets, not that a value differs.
  return true;
}

// The size level `step` levels on from the tab's (kept within the
// configured levels); none when that is the level it has.
std::optional<std::int64_t> next_size(const Tab& tab, int step) {
  if (const auto kind = zoom_kind_of(tab.view_mode)) {
    const auto levels = percent_levels(*kind);
    if (levels.size() < 2) return std::nullopt;
    // With levels 75, 100 and 150 and a zoom of 100, a step of 1 goes from index 1 to 2 and gives
    // 150. A step of 5 is held at index 2 as well, and from 150 a further step up gives none.
    const auto at = static_cast<std::int64_t>(store::nearest_level_index(levels, tab.zoom_percent[*kind]));
    const std::int64_t next = std::clamp<std::int64_t>(at + step, 0, static_cast<std::int64_t>(levels.size()) - 1);
    if (next == at) return std::nullopt;
    return levels[static_cast<std::size_t>(next)];
  }
  const std::uint32_t level = fs::clamp_icon_level(static_cast<std::int64_t>(tab.icon_level) + step);
  if (level == tab.icon_level) return std::nullopt;
  return level;
}

}  // namespace

bool set_pane_view_mode(UiState& ui, std::uint32_t pane_id, const ViewModeChange& change) {
  return change_views(ui, pane_id, [&](Tab& tab) {
    ui::switch_view_mode(tab, change.mode);
    if (change.icon_level) {
      fs::set_icon_level(tab, *change.icon_level);
      // The shown level follows at once; no transition glides it.
      tab.shown_icon_level = static_cast<float>(tab.icon_level);
    }
    // The percentage goes to the slot of the new mode; for the icons view, which has no slot, it
    // is ignored.
    if (const auto kind = zoom_kind_of(change.mode); kind && change.zoom_percent) {
      ui::set_zoom_percent(tab, *kind, *change.zoom_percent);
    }
  });
}

bool set_pane_size_level(UiState& ui, std::uint32_t pane_id, std::size_t kind, std::uint16_t percent) {
  return change_views(ui, pane_id, [&](Tab& tab) { ui::set_zoom_percent(tab, kind, percent); });
}

bool step_pane_size(UiState& ui, std::uint32_t pane_id, int steps) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (!pane || refuses_view_changes(active_tab(*pane))) return false;
  const Tab& tab = active_tab(*pane);
  const ViewMode mode = tab.view_mode;
  // Worked out once from the active tab, so the other targeted tabs take the same size instead of
  // each stepping from its own.
  const auto size = next_size(tab, steps);
  if (!size) return false;
  if (const auto kind = zoom_kind_of(mode)) {
    return set_pane_size_level(ui, pane_id, *kind, static_cast<std::uint16_t>(*size));
  }
  return set_pane_view_mode(ui, pane_id, {.mode = mode, .icon_level = static_cast<std::uint32_t>(*size), .zoom_percent = std::nullopt});
}

bool reset_pane_size(UiState& ui, std::uint32_t pane_id) {
  Pane* pane = find_pane_cached(ui, pane_id);
  if (!pane || refuses_view_changes(active_tab(*pane))) return false;
  const Tab& tab = active_tab(*pane);
  if (const auto kind = zoom_kind_of(tab.view_mode)) {
    if (tab.zoom_percent[*kind] == 100) return false;
    return set_pane_size_level(ui, pane_id, *kind, 100);
  }
  // Icons have no common default: they return to the standard step of the size class they are in,
  // so a reset does not change the class.
  const auto level = static_cast<std::uint32_t>(store::icon_step_for_class(ui::icon_level_class(tab.icon_level)));
  if (level == tab.icon_level) return false;
  return set_pane_view_mode(ui, pane_id, {.mode = ViewMode::Icons, .icon_level = level, .zoom_percent = std::nullopt});
}

bool cycle_view_mode(UiState& ui, std::uint32_t pane_id, int step) {
  if (capture_active(ui.pointer.capture)) return false;
  Pane* pane = find_pane_cached(ui, pane_id);
  if (!pane || refuses_view_changes(active_tab(*pane))) return false;
  // Sizes come before modes: the mode changes only once the active tab is at the end of its levels
  // in that direction.
  if (step_pane_size(ui, pane_id, step)) return true;
  const ViewMode mode = active_tab(*pane).view_mode;
  auto next = step_view_mode(mode, step);
  // Pickers do not offer the gallery, so the step is taken once more from there to the mode beyond
  // it, or to none.
  if (next == ViewMode::Gallery && is_picker_pane(ui, pane_id)) next = step_view_mode(*next, step);
  if (!next || *next == mode) return false;
  if (*next == ViewMode::Icons) return set_pane_view_mode(ui, pane_id, {.mode = *next, .icon_level = 0, .zoom_percent = std::nullopt});
  const auto levels = percent_levels(*zoom_kind_of(*next));
  // Continues the scale from the side it is entered: with levels 75, 100 and 150, a step forward
  // arrives at 75 and a step back at 150.
  const std::uint16_t zoom = step > 0 ? levels.front() : levels.back();
  return set_pane_view_mode(ui, pane_id, {.mode = *next, .icon_level = std::nullopt, .zoom_percent = zoom});
}

}  // namespace quorin::ui
