/*
 * Moves the zoom percentages and icon levels of a tree's tabs onto the configured levels, walking
 * the tree only when the levels' generation differs from the caller's.
 */
#include "ui/chrome/window_panes/resnap_view_levels.h"

#include <algorithm>
#include <cmath>

#include "ui/views/file_view/view_metrics.h"
#include "fs/tabs/view_settings.h"
#include "store/settings/view_levels.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {

namespace {

void resnap_tab(Tab& tab) {
  for (std::size_t slot = 0; slot < tab.zoom_percent.size(); ++slot) {
    // The slot index doubles as the ViewLevelKind, so both must keep the same order.
    const std::uint32_t snapped =
        store::snap_view_level(static_cast<store::ViewLevelKind>(slot), tab.zoom_percent[slot]);
    ui::set_zoom_percent(tab, slot, static_cast<std::uint16_t>(snapped));
  }
  const std::uint32_t size =
      tab.icon_level_size != 0 ? tab.icon_level_size : store::icon_level_percent(tab.icon_level);
  const std::size_t nearest = ui::nearest_icon_level(size);
  const bool moved = nearest != tab.icon_level;
  fs::set_icon_level(tab, static_cast<std::uint32_t>(nearest));
  const auto last = static_cast<float>(fs::last_icon_level_index());
  // std::clamp would let NaN through, so a shown level that is not finite takes the index; a
  // finite one keeps its fraction, as 2.4 stays 2.4 with a last index of 5.
  if (moved || !std::isfinite(tab.shown_icon_level)) {
    tab.shown_icon_level = static_cast<float>(tab.icon_level);
  } else {
    tab.shown_icon_level = std::clamp(tab.shown_icon_level, 0.0F, last);
  }
}

}  // namespace

void resnap_view_levels(PaneNode& root) { walk_tabs(root, resnap_tab); }

bool follow_view_levels(PaneNode& root, std::uint64_t& seen) {
  const std::uint64_t generation = store::view_levels_generation();
  if (generation == seen) return false;
  seen = generation;
  resnap_view_levels(root);
  return true;
}

}  // namespace quorin::ui
