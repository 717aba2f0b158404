/*
 * Keeps the sidebar's filter field, the query taken from it and the list of hits in step with the
 * window's search. An edit copies the field's text into the query and stamps the time; the search
 * falls due once the debounce has passed since that stamp. Results are then pulled from the search
 * into the hit list, and clearing the filter undoes all of this together.
 */
#include "ui/chrome/sidebar/sidebar_filter.h"

#include <algorithm>
#include <utility>

#include "text/shape_text.h"
#include "ui/chrome/sidebar/filter_hit_rows.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

namespace {

constexpr std::string_view kBlank = " \t\n\r\f\v";

}  // namespace

bool sidebar_filter_insert(Sidebar& s, std::string_view text, text::FontContext& fonts, FilterInstant now) {
  text::TextField& field = s.filter.field;
  bool changed = false;
  if (text.empty()) {
    changed = text::delete_selection(field);
    if (changed) text::relayout_text_field(field, fonts);
  } else {
    changed = text::insert_text(field, text, fonts);
  }
  if (changed) restart_filter_debounce(s.filter, now);
  return changed;
}

void restart_filter_debounce(SidebarFilter& filter, FilterInstant now) {
  filter.query = filter.field.text;
  // Each edit overwrites the stamp, so typing on pushes the search back: edits at 0, 150 and 300
  // ms make it due at 500 ms.
  filter.edited_at = now;
}

std::optional<FilterInstant> filter_search_due(const SidebarFilter& filter) {
  if (!filter.edited_at) return std::nullopt;
  return *filter.edited_at + kFilterDebounce;
}

void reset_filter_results(SidebarFilter& filter) {
  filter.hits.clear();
  filter.hit_count = 0;
  filter.hit_scroll = 0;
}

bool clear_sidebar_filter(Sidebar& s, fs::WindowSearch& search, text::FontContext& fonts) {
  SidebarFilter& filter = s.filter;
  // An empty field that still has the focus goes through the whole reset, because the focus has to
  // be given up too.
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
  search.clear();
  return true;
}

bool is_not_blank(std::string_view text) { return text.find_first_not_of(kBlank) != std::string_view::npos; }

bool take_search_results(SidebarFilter& filter, fs::WindowSearch& search, text::FontContext& fonts) {
  if (!search.take_new_results()) return false;
  take_sidebar_search_results(
      filter, fonts,
      {.hits = search.ranked_hits(), .finished = search.done(), .index_answered = search.index_answered()});
  return true;
}

// A folder opens itself unless its parent is asked for; a file leads to its parent. Trailing
// slashes go first, or the last part would seem empty: "/home/a/b/" becomes "/home/a/b" and gives
// "/home/a". "/a" gives "/", while "/" and a bare "a" have no parent and give none.
std::optional<FilterHitTarget> filter_hit_target(std::string_view path, bool is_folder, bool parent) {
  if (is_folder && !parent) return FilterHitTarget{.folder = std::string(path), .is_parent = false};
  std::string_view p = path;
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  const std::size_t slash = p.rfind('/');
  if (slash == std::string_view::npos || p == "/") return std::nullopt;
  return FilterHitTarget{.folder = std::string(slash == 0 ? "/" : p.substr(0, slash)), .is_parent = true};
}

bool close_sidebar_popups(Sidebar& s) {
  bool any = false;
  for (std::optional<SidebarRowMenu>* menu : {&s.tag_menu, &s.layout_menu, &s.bookmark_menu}) {
    any = any || menu->has_value();
    menu->reset();
  }
  return any;
}

bool finish_section_tab_drag(Sidebar& s) {
  const bool running = s.tab_drag.has_value();
  s.tab_drag.reset();
  s.tab_drag_x.reset();
  return running;
}

}  // namespace quorin::ui
