/*
 * Changes the window's focused pane or its tabs: sorting, splitting, and keeping each sidebar
 * section open in one tab at most. The last of these walks the whole pane tree with one shared set
 * of seen sections.
 */
#include "ui/window/actions/focused_tab_actions.h"

#include <set>
#include <utility>

#include "fs/locations/location.h"
#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/drop_file_tab.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/window_panes/pane_view_changes.h"
#include "ui/chrome/window_panes/remembered_folder_view.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

void dedupe_in(PaneNode& node, const ui::TabContext& ctx, std::set<std::uint8_t>& seen, bool& changed) {
  if (Pane* pane = node.leaf()) {
    for (Tab& tab : pane->tabs) {
      const auto section = fs::parse_sidebar_section_location(tab.location);
      // Tabs without a section pass untouched. The insert fails for a section already seen, so the
      // first tab in walk order keeps it and later ones are replaced.
      if (!section || seen.insert(*section).second) continue;
      // The tab is replaced in place, so the pane keeps its tab count and order while the old tab
      // goes to drop_file_tab.
      drop_file_tab(std::exchange(tab, tab_in_remembered_view(ctx, "")));
      changed = true;
    }
  } else if (PaneSplit* split = node.split()) {
    dedupe_in(*split->first, ctx, seen, changed);
    dedupe_in(*split->second, ctx, seen, changed);
  }
}

}  // namespace

void sort_focused(UiState& ui, std::optional<fs::SortKey> key) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return;
  // Without a key the pane is sorted by the key its active tab already has.
  sort_pane_by(pane, key.value_or(active_tab(pane).sort_key));
}

bool split_focused(UiState& ui, SplitDirection direction, const ui::TabContext& ctx) {
  const auto id = split_pane(ui.pane_root, ui.focused_pane_id, direction, ui.next_pane_id, ui.pane_area_width, ctx);
  // Focus moves to the new pane only when the split succeeded.
  if (!id) return false;
  ui.focused_pane_id = *id;
  return true;
}

bool dedupe_section_tabs(UiState& ui, const ui::TabContext& ctx) {
  std::set<std::uint8_t> seen;
  bool changed = false;
  dedupe_in(ui.pane_root, ctx, seen, changed);
  return changed;
}

}  // namespace quorin::ui
