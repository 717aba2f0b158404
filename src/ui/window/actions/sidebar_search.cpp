/*
 * Turns the text of the sidebar's filter into a window-wide name search and opens the hits it
 * lists. An edit waits until `run_filter_debounce` finds it due; `start_search` then gathers the
 * open tabs' locations, the tags and the search settings into one request for the search pool. The
 * outcome is kept in the sidebar's `filter`, whose hits `open_filter_hit` later resolves to a
 * folder for the focused pane.
 */
#include "ui/window/actions/sidebar_search.h"

#include <string>

#include "base/worker_pool.h"
#include "fs/search/index_arm.h"
#include "fs/tabs/cursor_reveal.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_paths.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_cursor.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// Every tab of every pane, left before right, and the tags with what they
// carry: where a name search looks.
fs::SearchRequest search_request(UiState& ui, std::string_view text) {
  // The text is copied because the caller's view may point into `filter.query`, which further
  // typing changes while the search runs.
  fs::SearchRequest request{.text = std::string(text),
                            .mode = static_cast<fs::SearchMode>(store::search_mode()),
                            .index_enabled = store::everything_search(),
                            .index_global_scope = store::everything_global_scope(),
                            .visibility_mode = store::visibility_mode(),
                            .hide_rules = store::current_hide_rule_set()};
  for_each_window_tab(window_panes(ui), [&](Tab& tab) { request.tab_locations.push_back(tab.location); });
  store::read_tags([&](const store::TagStore& tags) {
    for (const store::Tag& tag : tags.tags) request.tags.emplace_back(tag.name, store::paths_with_tag(tags, tag.id));
  });
  // Captures the `wake` handle itself, so the callback needs no reference to `ui`.
  if (ui.wake) request.wake = [wake = ui.wake] { (*wake)(); };
  return request;
}

}  // namespace

bool run_filter_debounce(UiState& ui, FilterInstant now) {
  SidebarFilter& filter = ui.sidebar->filter;
  const std::optional<FilterInstant> due = filter_search_due(filter);
  if (!due || now < *due) return false;
  // Taken out so that the same edit does not come due again on the next call.
  filter.edited_at.reset();
  start_search(ui, filter.query);
  return true;
}

bool start_search(UiState& ui, std::string_view text) {
  SidebarFilter& filter = ui.sidebar->filter;
  const bool started =
      ui.name_search.start(search_request(ui, text), base::search_pool(), fs::process_index_services());
  // Read after `start`, which judges the new text; earlier the flag would still describe the
  // previous one.
  filter.invalid_pattern = ui.name_search.invalid_pattern();
  filter.search_running = started;
  filter.index_answered = false;
  if (!started) reset_filter_results(filter);
  return started;
}

void focus_sidebar_filter(UiState& ui) {
  set_filter_focus_pane(ui, false, 0);
  ui.sidebar->focus.open = true;
  ui.sidebar->filter.focused = true;
}

bool open_filter_hit(UiState& ui, const ui::TabContext& ctx, std::size_t hit, TabOpenMode mode, bool parent) {
  const SidebarFilter& filter = ui.sidebar->filter;
  if (hit >= filter.hits.size()) return false;
  const SidebarFilterHit& record = filter.hits[hit];
  // Copied out of the hit, so the reveal after opening does not depend on the hit list staying as
  // it was.
  const std::string path = record.path;
  const std::optional<FilterHitTarget> target = filter_hit_target(path, record.is_folder, parent);
  if (!target) return false;
  const bool opened = open_path_in_pane(window_panes(ui), ctx, ui.focused_pane_id, target->folder, mode);
  // The cursor lands on the hit once the parent's listing has it, also when
  // the parent was shown already.
  Pane& pane = focused_pane(ui);
  if (target->is_parent && !pane.tabs.empty() && active_tab(pane).location == target->folder) {
    ui::reveal_after_listing(active_tab(pane), path);
  }
  return opened;
}

}  // namespace quorin::ui
