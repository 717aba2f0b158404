/*
 * Carries the sidebar's filter from typed text through a delayed search to hits that open in a
 * pane. An edit copies the field into the query and restarts the delay, run_filter_debounce starts
 * the search once that has passed, and take_search_results brings what was found into the hit
 * list. State is split between the filter record and the window's name search, so clearing has to
 * reset both. The small resets at the end deal with pop-ups, a tab drag and the remembered split,
 * and leave the filter alone.
 */
#include "ui/sidebar/sidebar_filter.h"

#include <algorithm>
#include <utility>

#include "base/worker_pool.h"
#include "fs/listing/icon_key.h"
#include "fs/search/index_arm.h"
#include "fs/tabs/cursor_reveal.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_paths.h"
#include "text/shape_text.h"
#include "ui/panes/pane.h"
#include "ui/panes/window_panes.h"
#include "ui/sidebar/sidebar.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

constexpr std::string_view kBlank = " \t\n\r\f\v";

// Every tab of every pane, left before right, and the tags with what they
// carry: where a name search looks.
fs::SearchRequest search_request(UiState& ui, std::string_view text) {
  fs::SearchRequest request{.text = std::string(text),
                            .mode = static_cast<fs::SearchMode>(store::search_mode()),
                            .index_enabled = store::everything_search(),
                            .index_global_scope = store::everything_global_scope(),
                            .visibility_mode = store::visibility_mode(),
                            .hide_rules = store::current_hide_rule_set()};
  for_each_window_tab(window_panes(ui), [&](fs::FileTab& tab) { request.tab_locations.push_back(tab.location); });
  store::read_tags([&](const store::TagStore& tags) {
    for (const store::Tag& tag : tags.tags) request.tags.emplace_back(tag.name, store::paths_with_tag(tags, tag.id));
  });
  // The callback captures its own copy of `wake`, not `ui`, so a later call does not reach into
  // the window's state.
  if (ui.wake) request.wake = [wake = ui.wake] { (*wake)(); };
  return request;
}

}  // namespace

bool sidebar_filter_insert(Sidebar& s, std::string_view text, text::FontContext& fonts, FilterInstant now) {
  text::TextField& field = s.filter.field;
  bool changed = false;
  if (text.empty()) {
    changed = text::delete_selection(field);
    // delete_selection is given no fonts, so the field is laid out again here; insert_text
    // receives them itself.
    if (changed) text::relayout_text_field(field, fonts);
  } else {
    changed = text::insert_text(field, text, fonts);
  }
  if (changed) restart_filter_debounce(s.filter, now);
  return changed;
}

void restart_filter_debounce(SidebarFilter& filter, FilterInstant now) {
  filter.query = filter.field.text;
  // Overwriting the time pushes the search back: edits at 0 and 150 ms lead to a single search,
  // due at 350 ms.
  filter.edited_at = now;
}

std::optional<FilterInstant> filter_search_due(const SidebarFilter& filter) {
  if (!filter.edited_at) return std::nullopt;
  return *filter.edited_at + kFilterDebounce;
}

bool run_filter_debounce(UiState& ui, FilterInstant now) {
  SidebarFilter& filter = ui.sidebar->filter;
  const std::optional<FilterInstant> due = filter_search_due(filter);
  if (!due || now < *due) return false;
  // Without this reset the search would stay due, and each further call would start it again.
  filter.edited_at.reset();
  start_search(ui, filter.query);
  return true;
}

void reset_filter_results(SidebarFilter& filter) {
  filter.hits.clear();
  filter.hit_count = 0;
  filter.hit_scroll = 0;
}

bool clear_sidebar_filter(UiState& ui, text::FontContext& fonts) {
  Sidebar& s = *ui.sidebar;
  SidebarFilter& filter = s.filter;
  if (filter.field.text.empty() && !filter.focused) return false;
  text::clear_text_field(filter.field);
  text::relayout_text_field(filter.field, fonts);
  filter.query.clear();
  filter.edited_at.reset();
  reset_filter_results(filter);
  filter.focused = false;
  filter.search_running = false;
  filter.index_answered = false;
  filter.invalid_pattern = false;
  s.focus.focus.reset();
  // Cancels the running search; its late results are dropped.
  ui.name_search.clear();
  return true;
}

bool is_not_blank(std::string_view text) { return text.find_first_not_of(kBlank) != std::string_view::npos; }

bool start_search(UiState& ui, std::string_view text) {
  SidebarFilter& filter = ui.sidebar->filter;
  const bool started =
      ui.name_search.start(search_request(ui, text), base::search_pool(), fs::process_index_services());
  filter.invalid_pattern = ui.name_search.invalid_pattern();
  filter.search_running = started;
  filter.index_answered = false;
  // When a search did start, the earlier hits stay in the list until take_search_results replaces
  // them.
  if (!started) reset_filter_results(filter);
  return started;
}

bool take_search_results(UiState& ui, text::FontContext& fonts) {
  fs::WindowSearch& search = ui.name_search;
  if (!search.take_new_results()) return false;
  SidebarFilter& filter = ui.sidebar->filter;
  std::vector<fs::SearchHit> ranked = search.ranked_hits();
  // The list is built anew from the full ranking, not appended to, so its order stays that of the
  // search.
  filter.hits.clear();
  filter.hits.reserve(ranked.size());
  for (fs::SearchHit& hit : ranked) {
    SidebarFilterHit shown{.path = std::move(hit.path),
                           .icon = std::nullopt,
                           .label = text::shape_ui_text(fonts, hit.name, text::LABEL_WIDTH_LIMIT),
                           .is_folder = hit.is_folder};
    // Filled in afterwards because the key is made from the path, which has been moved into
    // `shown` by now.
    shown.icon = fs::file_icon_key(shown.path, hit.is_folder);
    filter.hits.push_back(std::move(shown));
  }
  filter.hit_count = filter.hits.size();
  // The scroll survives a refresh while there are hits, so results that keep arriving do not throw
  // the list back to its top.
  if (filter.hits.empty()) filter.hit_scroll = 0;
  filter.index_answered = search.index_answered();
  filter.search_running = !search.done();
  return true;
}

void focus_sidebar_filter(UiState& ui) {
  set_filter_focus_pane(ui, false, 0);
  ui.sidebar->focus.open = true;
  ui.sidebar->filter.focused = true;
}

std::optional<FilterHitTarget> filter_hit_target(std::string_view path, bool is_folder, bool parent) {
  if (is_folder && !parent) return FilterHitTarget{.folder = std::string(path), .is_parent = false};
  // Trailing slashes go first, or the parent of "/home/docs/" would come out as "/home/docs". Once
  // trimmed, the last slash is at 5 and the parent is "/home".
  std::string_view p = path;
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  const std::size_t slash = p.rfind('/');
  // A path without any slash has no parent to open, and neither has the root.
  if (slash == std::string_view::npos || p == "/") return std::nullopt;
  // A slash at 0 means the parent is the root: "/notes" gives "/", where the plain cut would give
  // an empty folder.
  return FilterHitTarget{.folder = std::string(slash == 0 ? "/" : p.substr(0, slash)), .is_parent = true};
}

bool open_filter_hit(UiState& ui, const fs::TabContext& ctx, std::size_t hit, TabOpenMode mode, bool parent) {
  const SidebarFilter& filter = ui.sidebar->filter;
  if (hit >= filter.hits.size()) return false;
  const SidebarFilterHit& record = filter.hits[hit];
  // The path is needed again after the opening, and the copy keeps it usable whatever that does to
  // the hit list.
  const std::string path = record.path;
  const std::optional<FilterHitTarget> target = filter_hit_target(path, record.is_folder, parent);
  if (!target) return false;
  const bool opened = open_path_in_pane(window_panes(ui), ctx, ui.focused_pane_id, target->folder, mode);
  // The cursor lands on the hit once the parent's listing has it, also when
  // the parent was shown already.
  Pane& pane = focused_pane(ui);
  // The location check keeps the reveal away from an active tab that shows some other folder.
  if (target->is_parent && !pane.tabs.empty() && active_tab(pane).location == target->folder) {
    fs::reveal_after_listing(active_tab(pane), path);
  }
  return opened;
}

bool close_sidebar_popups(Sidebar& s) {
  bool any = false;
  for (std::optional<SidebarRowMenu>* menu : {&s.tag_menu, &s.layout_menu, &s.bookmark_menu}) {
    // `||` cuts short only the test; the reset is a statement of its own and runs for each of the
    // three menus.
    any = any || menu->has_value();
    menu->reset();
  }
  return any;
}

bool finish_section_tab_drag(Sidebar& s) {
  const bool running = s.tab_drag.has_value();
  s.tab_drag.reset();
  // The slid places must go with the drag: a new drag beginning before slide_panel_tabs had run
  // would otherwise start from the old ones.
  s.tab_drag_x.reset();
  return running;
}

bool forget_remembered_split(Sidebar& s) { return std::exchange(s.remembered_split, std::nullopt).has_value(); }

}  // namespace quorin::ui
