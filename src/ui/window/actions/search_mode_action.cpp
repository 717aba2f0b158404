/*
 * Changes the name-search mode and brings the window in line with it. A switch is first resolved
 * to the mode to store; the setting is written, and only a real change leads on to a new sidebar
 * search and refiltered tabs.
 */
#include "ui/window/actions/search_mode_action.h"

#include "fs/rows/view_rows.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// Asking for Regex while Regex is set gives Plain; asking for Regex while Glob is set gives Regex
// directly.
fs::SearchMode toggled_search_mode(fs::SearchMode current, fs::SearchMode asked) {
  return current == asked ? fs::SearchMode::Plain : asked;
}

bool set_search_mode(fs::SearchMode mode) {
  if (!store::search_mode.set(static_cast<std::uint8_t>(mode))) return false;
  store::mark_settings_changed();
  return true;
}

bool refilter_filtered_tabs(UiState& ui, const ui::TabContext& ctx) {
  bool any = false;
  for_each_window_tab(window_panes(ui), [&](Tab& tab) {
    // Tabs without filter text are skipped and do not count towards the result.
    if (tab.filter_text.empty()) return;
    ui::rebuild_and_relabel(tab, ctx);
    any = true;
  });
  return any;
}

bool set_search_mode(UiState& ui, const ui::TabContext& ctx, fs::SearchMode mode) {
  // The one-argument overload stores the mode first, because the search and the filtering below
  // run under the mode in force.
  if (!set_search_mode(mode)) return false;
  const SidebarFilter& filter = ui.sidebar->filter;
  if (is_not_blank(filter.field.text)) start_search(ui, filter.field.text);
  // The result is ignored: the mode has changed even when no tab was filtered.
  refilter_filtered_tabs(ui, ctx);
  return true;
}

bool switch_search_mode(UiState& ui, const ui::TabContext& ctx, fs::SearchMode asked) {
  const auto current = static_cast<fs::SearchMode>(store::search_mode());
  return set_search_mode(ui, ctx, toggled_search_mode(current, asked));
}

}  // namespace quorin::ui
