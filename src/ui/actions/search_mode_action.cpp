/*
 * Switches the filter's search mode and brings the tabs into line. switch_search_mode works out
 * the new mode, stores it, and then rebuilds the filtered tabs, in that order so that the rebuild
 * runs under the new mode.
 */
#include "ui/actions/search_mode_action.h"

#include "fs/rows/view_rows.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/panes/pane_actions.h"

namespace quorin::ui {

// Asking for the mode already in force turns it off, back to Plain.
fs::SearchMode toggled_search_mode(fs::SearchMode current, fs::SearchMode asked) {
  return current == asked ? fs::SearchMode::Plain : asked;
}

bool set_search_mode(fs::SearchMode mode) {
  if (!store::search_mode.set(static_cast<std::uint8_t>(mode))) return false;
  store::mark_settings_changed();
  return true;
}

bool refilter_filtered_tabs(UiState& ui, const fs::TabContext& ctx) {
  bool any = false;
  for_each_window_tab(ui, [&](fs::FileTab& tab) {
    // Without a filter text the search mode has no bearing on the rows.
    if (tab.filter_text.empty()) return;
    fs::rebuild_and_relabel(tab, ctx);
    any = true;
  });
  return any;
}

bool switch_search_mode(UiState& ui, const fs::TabContext& ctx, fs::SearchMode asked) {
  const auto current = static_cast<fs::SearchMode>(store::search_mode());
  if (!set_search_mode(toggled_search_mode(current, asked))) return false;
  refilter_filtered_tabs(ui, ctx);
  return true;
}

}  // namespace quorin::ui
